/*
 * Feeds one part to expat in chunks as the archive unpacks it, and passes elements and text on to
 * an XmlHandler. The callbacks cannot return a result, so they share a ParserState with feed and
 * stop the parser when the handler is done or the part is refused. Expat then reports an error in
 * both cases, and feed sorts out which stops are failures.
 */
#include "data/XmlPartReader.h"

#include <expat.h>

namespace {

constexpr int chunkSize = 256 << 10;
// Far deeper than any part of a workbook nests, and shallow enough that the parser's stack of open
// elements stays small.
constexpr int depthLimit = 256;

// In one pass: every element of a big worksheet comes through here.
std::string_view localName(const char *name)
{
    // The start moves past each colon, so "r:id" gives "id". The view points into name and is
    // valid no longer than it.
    const char *start = name;
    const char *end = name;
    for (; *end; ++end) {
        if (*end == ':')
            start = end + 1;
    }
    return std::string_view(start, size_t(end - start));
}

struct ParserState {
    XML_Parser parser;
    XmlHandler &handler;
    int depth = 0;
    QString refusal = {}; // why the part is refused although it parses
};

void refuse(ParserState &state, const QString &why)
{
    state.refusal = why;
    XML_StopParser(state.parser, XML_FALSE);
}

void stopIfDone(ParserState &state)
{
    if (state.handler.stopped())
        XML_StopParser(state.parser, XML_FALSE);
}

void XMLCALL onStart(void *data, const char *name, const char **attributes)
{
    auto &state = *static_cast<ParserState *>(data);
    // The 256th level passes and the 257th is refused before the handler sees its start.
    if (++state.depth > depthLimit)
        return refuse(state, QString("nests its elements more than %1 deep").arg(depthLimit));
    state.handler.startElement(localName(name), attributes);
    stopIfDone(state);
}

void XMLCALL onEnd(void *data, const char *name)
{
    auto &state = *static_cast<ParserState *>(data);
    --state.depth;
    // Expat may still report the end of an empty element after a stop in its start, so a handler
    // can get this call after its own stop().
    state.handler.endElement(localName(name));
    stopIfDone(state);
}

void XMLCALL onText(void *data, const char *text, int length)
{
    // One stretch of text may come in several calls, and it has no terminating null.
    auto &state = *static_cast<ParserState *>(data);
    if (state.handler.collecting())
        state.handler.characters(std::string_view(text, size_t(length)));
}

void XMLCALL onDoctype(void *data, const char *, const char *, const char *, int)
{
    // Entities can be declared only in a document type, so refusing it keeps their expansion out.
    refuse(*static_cast<ParserState *>(data), "declares a document type");
}

QString parseError(XML_Parser parser, const std::string &part)
{
    return QString("%1, line %2: %3")
        .arg(QString::fromStdString(part))
        .arg(XML_GetCurrentLineNumber(parser))
        .arg(QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(parser))));
}

std::optional<QString> feed(const WorkbookArchive &archive, WorkbookArchive::Part &input,
                            const std::string &part, ParserState &state, const PartProgress &progress)
{
    qint64 done = 0;
    for (;;) {
        void *buffer = XML_GetBuffer(state.parser, chunkSize);
        const std::optional<qint64> count =
            buffer ? input.read(static_cast<char *>(buffer), chunkSize) : std::nullopt;
        if (!count)
            return buffer ? input.error() : archive.damaged(QString::fromStdString(part) + ": out of memory");
        // The empty read still goes to the parser as the final one, so that it reports a part that
        // ends too soon.
        const bool last = *count == 0;
        if (XML_ParseBuffer(state.parser, int(*count), last) != XML_STATUS_OK) {
            if (!state.refusal.isEmpty())
                return archive.damaged(QString::fromStdString(part) + ' ' + state.refusal);
            // A stop that the handler asked for is a success, without a progress call for its
            // chunk.
            return state.handler.stopped() ? std::nullopt
                                           : std::optional(archive.damaged(parseError(state.parser, part)));
        }
        done += *count;
        if (progress)
            progress(done);
        if (last)
            return std::nullopt;
    }
}

} // namespace

const char *XmlHandler::attribute(const char **attributes, std::string_view name)
{
    // Expat gives names and values in turn, ended by a null name.
    for (; *attributes; attributes += 2) {
        if (localName(*attributes) == name)
            return attributes[1];
    }
    return nullptr;
}

std::optional<QString> readXmlPart(const WorkbookArchive &archive, const std::string &part,
                                   XmlHandler &handler, const PartProgress &progress)
{
    ReadResult<std::unique_ptr<WorkbookArchive::Part>> input = archive.openPart(part);
    if (!input)
        return input.error;
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser)
        return archive.damaged(QString::fromStdString(part) + ": out of memory");
    ParserState state{parser, handler};
    XML_SetUserData(parser, &state);
    XML_SetElementHandler(parser, onStart, onEnd);
    XML_SetCharacterDataHandler(parser, onText);
    XML_SetStartDoctypeDeclHandler(parser, onDoctype);
    // The error text is complete when feed returns, as making it needs the parser that is freed
    // next.
    std::optional<QString> error = feed(archive, **input.value, part, state, progress);
    XML_ParserFree(parser);
    return error;
}

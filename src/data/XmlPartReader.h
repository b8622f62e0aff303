#pragma once

#include "data/WorkbookArchive.h"

#include <functional>
#include <optional>
#include <string_view>

// What a part's reader does with the elements and texts of the part. Names come without their
// namespace prefix.
class XmlHandler
{
public:
    virtual ~XmlHandler() = default;

    virtual void startElement(std::string_view name, const char **attributes) = 0;
    virtual void endElement(std::string_view name) = 0;
    // Called only while collecting() is true.
    virtual void characters(std::string_view) {}

    bool collecting() const { return m_collecting; }
    bool stopped() const { return m_stopped; }
    // A part that holds no more of what the handler wants need not be read to its end.
    void stop() { m_stopped = true; }

    // The value of an attribute by its name without prefix, or null.
    static const char *attribute(const char **attributes, std::string_view name);

protected:
    void collect(bool on) { m_collecting = on; }

private:
    bool m_collecting = false;
    bool m_stopped = false;
};

// Called now and then with the bytes unpacked so far.
using PartProgress = std::function<void(qint64 done)>;

// Streams one part of a workbook through expat into a handler. A part with a document type
// declaration is refused: no package part has one, and without it no entity can be defined,
// expanded or fetched. So is a part that nests its elements deeper than any workbook does.
std::optional<QString> readXmlPart(const WorkbookArchive &archive, const std::string &part,
                                   XmlHandler &handler, const PartProgress &progress = {});

/*
 * Keeps the open project's state and tells observers of changes: most setters store a value and
 * then emit one signal, while the scale factors, the saved scale and single panel texts change
 * without one. A canvas resize runs through setCanvasSize, setScaleFactors and applyFontRule
 * before canvasChanged goes out, so its receivers already find the new factors and raised fonts.
 */
#include "project/Project.h"

#include "common/Rounding.h"
#include "project/ProjectFiles.h"
#include "project/WorkingFolders.h"

namespace {

constexpr double smallestFontSize = 8;

} // namespace

Project::Project(QObject *parent) : QObject(parent) {}

void Project::setFieldList(const FieldList &names)
{
    m_fieldList = names;
    emit fieldListChanged();
}

void Project::setWorkingRoot(const QString &root)
{
    m_state.root = root;
    m_state.mainFolder = projectFolder(root);
    emit stateChanged();
}

void Project::setFileName(const QString &fileName)
{
    m_state.fileName = fileName;
    m_state.name = projectNameOf(fileName);
    emit stateChanged();
}

void Project::setCanvasSize(QSizeF twips)
{
    // Qt counts a size as valid from 0 x 0 up, so only negative sides are turned away here.
    if (!twips.isValid() || twips == m_canvas.size)
        return;
    m_canvas.size = twips;
    // An empty reference would mean dividing by zero. With a reference of 3000 x 2000, a resize to
    // 6000 x 3000 gives the factors 2 and 1.5.
    if (m_scaleReference && !m_scaleReference->isEmpty()) {
        setScaleFactors(toSingle(twips.width() / m_scaleReference->width()),
                        toSingle(twips.height() / m_scaleReference->height()));
    }
    emit canvasChanged();
}

void Project::setCanvasSizeKeepingScale(QSizeF twips)
{
    if (!twips.isValid() || twips == m_canvas.size)
        return;
    // The next setCanvasSize that changes the size measures against the reference, not against
    // this size, so the step skipped here does not add up.
    m_canvas.size = twips;
    emit canvasChanged();
}

void Project::setCanvasPosition(QPointF twips)
{
    if (twips == m_canvas.position)
        return;
    m_canvas.position = twips;
    emit canvasChanged();
}

void Project::setCanvasBackColor(Color color)
{
    m_canvas.backColor = color;
    emit canvasChanged();
}

void Project::setGrid(bool on)
{
    m_canvas.grid = on;
    emit canvasChanged();
}

void Project::setRadio(int pixels)
{
    m_canvas.radio = pixels;
    emit canvasChanged();
}

void Project::setScaleFactors(double widthFactor, double heightFactor)
{
    if (widthFactor == m_scaleFactorWidth && heightFactor == m_scaleFactorHeight)
        return;
    m_scaleFactorWidth = widthFactor;
    m_scaleFactorHeight = heightFactor;
    if (m_scaleReference)
        applyFontRule();
}

void Project::setScaleReference(QSizeF twips)
{
    // The first call wins: a later one would shift the base of all factors.
    if (!m_scaleReference)
        m_scaleReference = twips;
}

void Project::setSavedScale(const QString &width, const QString &height)
{
    m_savedScaleWidth = width;
    m_savedScaleHeight = height;
}

void Project::setPanelText(PanelField field, const QString &text)
{
    m_panelTexts[static_cast<size_t>(field)] = text;
}

void Project::replacePanelTexts(const SheetPanelTexts &texts)
{
    m_panelTexts = texts;
    emit panelTextsReplaced();
}

void Project::clearDesign()
{
    m_design.clear();
}

void Project::clearData()
{
    // Both are emptied before the signal, so its receivers find no records of the old fields.
    m_fieldList.clear();
    m_records.clear();
    emit fieldListChanged();
}

// A label resized for another sheet keeps its texts legible.
void Project::applyFontRule()
{
    for (const Element &each : m_design.elements()) {
        // Kinds of element without a font give null and are passed over.
        const ElementFont *font = std::visit([](const auto &record) -> const ElementFont * {
            if constexpr (requires { record.font; })
                return &record.font;
            return nullptr;
        }, each);
        // A size of 6 becomes 8, and 8 stays. Enlarging the canvas again does not bring the 6
        // back.
        if (font && font->size < smallestFontSize)
            m_design.edit(idOf(each), [](Element &element) { fontOf(element)->size = smallestFontSize; });
    }
}

WritingLock::Waiting Project::writingLockWaiting()
{
    // The callback holds a bare pointer to the project, so it must not be called after the project
    // is gone.
    return [this](bool waiting) { emit waitingForWritingLock(waiting); };
}

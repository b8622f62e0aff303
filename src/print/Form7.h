#pragma once

#include "print/LabelSnapshot.h"

#include <QWidget>

#include <memory>
#include <optional>

class PagePainter;
class PreviewDisplay;
class QLabel;
struct SheetDocument;
struct SheetGeometry;

// The print preview: the composed sheets, ready to print. It keeps the document it composed, so that
// it prints the same sheets whatever happens to the project while it is open. It does not block the
// main window, and it is deleted when it closes.
class Form7 : public QWidget
{
    Q_OBJECT

public:
    explicit Form7(QWidget *owner = nullptr);
    ~Form7() override;

    // Composes the sheets and shows them. Gives why there are none; the display then stays empty.
    std::optional<QString> buildpages(LabelSnapshot label, RecordTable records, const SheetGeometry &sheet,
                                      int pageCount);

    const SheetDocument *document() const { return m_document.get(); }

    // Through the system's print dialog.
    void print();

    PreviewDisplay *const AllBox1;
    QLabel *const Label1;
    QLabel *const Label2;

signals:
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<SheetDocument> m_document;
    std::unique_ptr<PagePainter> m_pages;
};

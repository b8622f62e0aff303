/*
 * Composes label sheets, previews them and prints them. buildpages stores the composed document
 * and gives the display a callback that paints from it; print sends that same document to the
 * printer, and does nothing before a composition has succeeded. The tool bar's print and close
 * requests end in print and close here.
 */
#include "print/Form7.h"

#include "platform/Dialogs.h"
#include "platform/Look.h"
#include "platform/PreviewDisplay.h"
#include "print/PagePainter.h"
#include "print/SheetPrinter.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QScreen>

namespace {

QLabel *footerLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(QFont("Viner Hand ITC", 14));
    return label;
}

} // namespace

Form7::Form7(QWidget *owner)
    : QWidget(owner, Qt::Window), AllBox1(new PreviewDisplay), Label1(footerLabel("Quorvadine")),
      Label2(footerLabel("Ex"))
{
    // The form must be created with new, as closing it deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Print Preview");
    // The whole screen also where no window manager maximizes.
    setGeometry(screen()->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    setBackColor(this, whiteColor);

    auto *footer = new QHBoxLayout;
    footer->addStretch();
    footer->addWidget(Label1);
    footer->addWidget(Label2);
    footer->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(AllBox1, 1);
    layout->addLayout(footer);

    connect(AllBox1, &PreviewDisplay::printRequested, this, &Form7::print);
    connect(AllBox1, &PreviewDisplay::closeRequested, this, &Form7::close);
}

// Defined here, where SheetDocument and PagePainter are complete types, which their unique_ptr
// members need for deletion.
Form7::~Form7() = default;

std::optional<QString> Form7::buildpages(LabelSnapshot label, RecordTable records, const SheetGeometry &sheet,
                                         int pageCount)
{
    Composition composition = composeSheets(std::move(label), std::move(records), sheet, pageCount);
    // A failed composition returns before any member is touched, so pages from an earlier call
    // would stay.
    if (!composition.document)
        return composition.fault;
    m_document = std::make_unique<SheetDocument>(std::move(*composition.document));
    m_pages = std::make_unique<PagePainter>(*m_document);
    // The callback looks up m_pages at each painting, so the painter has to stay alive as long as
    // the display may paint.
    AllBox1->setPages(m_pages->pageCount(), SheetDocument::paperSize,
                      [this](QPainter &painter, int page) { m_pages->paint(painter, page); });
    return std::nullopt;
}

void Form7::print()
{
    if (!m_document)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Comes before the dialog, so that the dialog opens on a printer already prepared for the
    // sheets.
    prepareSheetPrinter(printer);
    // False ends the printing without a message; a fault in printSheets is reported.
    if (!Dialogs::instance().setUpPrinter(printer, int(m_document->pages.size())))
        return;
    if (const std::optional<QString> fault = printSheets(printer, *m_document))
        Dialogs::instance().message(Dialogs::Icon::Error, Dialogs::programTitle, *fault);
}

void Form7::closeEvent(QCloseEvent *event)
{
    // Emitted while the form and its document still exist; the deletion follows the close.
    emit unloaded();
    QWidget::closeEvent(event);
}

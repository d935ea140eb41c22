// Copy of the current page to the clipboard and its SVG export into the download folder.

#include "view/fontwidget.h"

#include "engine/unicodeblocks.h"
#include "tabs/characters/characterwidget.h"
#include "tabs/glyph/glyphinspectorwidget.h"
#include "tabs/text/samplepreviewtab.h"
#include "tabs/text/textpreviewtab.h"
#include "tabs/text/waterfalltab.h"
#include "ui_fontwidget.h"
#include "view/svgexport.h"
#include "widgetkit/exportpixmap.h"
#include "widgetkit/fontui.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDebug>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QTabWidget>

#include <algorithm>
#include <functional>

namespace {

// Restores the application's cursor on every way out, before any toast.
class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { restore(); }
    // Pops the cursor at most once. Qt keeps override cursors on a stack, so a second pop from the
    // destructor after an explicit call would remove a cursor that other code had pushed.
    void restore()
    {
        if (active) {
            QGuiApplication::restoreOverrideCursor();
            active = false;
        }
    }

private:
    bool active = true;
};

// Shared by copy() and saveAsSvgTo(), so a missing selection reads the same for both.
const QString kSelectFirst = QStringLiteral("Please select a character first");
const QString kCopyFailed = QStringLiteral("Failed to copy preview");

} // namespace

void FontWidget::initCornerButtons()
{
    if (!ui)
        return;
    // The layout moves both buttons into this container and the tab widget takes the container
    // over, so all three are deleted with the tab widget.
    auto* corner = new QWidget(this);
    cornerLayout = new QHBoxLayout(corner);
    cornerLayout->setContentsMargins(0, 0, fontui::dp(4, dpr), 0);
    cornerLayout->setSpacing(fontui::dp(2, dpr));
    copyButton = fontui::makeIconButton(tr("Copy as Image"), this);
    copyButton->setObjectName(QStringLiteral("header_copy_btn"));
    saveButton = fontui::makeIconButton(tr("Save as SVG"), this);
    saveButton->setObjectName(QStringLiteral("header_save_btn"));
    cornerLayout->addWidget(copyButton);
    cornerLayout->addWidget(saveButton);
    ui->tabWidget->setCornerWidget(corner, Qt::TopRightCorner);
    // The focus is cleared after the work, as the copy and save shortcuts from initActions() also
    // do.
    connect(copyButton, &QPushButton::clicked, this, [this] {
        copy();
        clearViewerFocus();
    });
    connect(saveButton, &QPushButton::clicked, this, [this] {
        saveAsSvg();
        clearViewerFocus();
    });
}

// The current page chooses the image source, and the character grid is the fallback for a page
// that is none of the four tested. Every failure ends in a toast and leaves the clipboard as it
// was.
void FontWidget::copy()
{
    BusyCursor cursor;
    // The larger ratio wins: with dpr at 1.0 on a screen of 1.5 the pages render at 1.5, so the
    // copy is never coarser than the screen.
    const double ratio = std::max(dpr, devicePixelRatioF());
    QPixmap pixmap;
    if (isCurrentPage(textTab)) {
        pixmap = textTab->renderPixmap(ratio);
    } else if (isCurrentPage(waterfallTab)) {
        pixmap = waterfallTab->renderPixmap(ratio);
    } else if (isCurrentPage(sampleTab)) {
        pixmap = sampleTab->renderPixmap(ratio);
    } else if (isCurrentPage(glyphPage)) {
        // Tested before rendering, so that a missing selection is told apart from a failed image.
        if (!glyphInspector || !glyphInspector->hasSelection()) {
            cursor.restore();
            emit sigToast(kSelectFirst);
            return;
        }
        pixmap = glyphInspector->getPreviewPixmap();
        if (pixmap.isNull()) {
            qDebug() << "[Glyphary]"
                     << "FontWidget::copy"
                     << "glyph inspector pix.isNull";
            cursor.restore();
            emit sigToast(kCopyFailed);
            return;
        }
    } else if (characterWidget) {
        pixmap = characterWidget->getSelectedCharPix();
        // The grid reports a null image as a missing selection.
        if (pixmap.isNull()) {
            qDebug() << "[Glyphary]"
                     << "FontWidget::copy"
                     << "pix.isNull";
            cursor.restore();
            emit sigToast(kSelectFirst);
            return;
        }
    }
    // The pages refuse images beyond the export bounds; the grid's and the inspector's images are
    // held to the same bounds.
    if (!pixmap.isNull() && !fontui::exportSizeAllowed(pixmap.width(), pixmap.height()))
        pixmap = QPixmap();
    cursor.restore();
    // Also reached when no page supplied an image, for example without a character grid.
    if (pixmap.isNull()) {
        emit sigToast(kCopyFailed);
        return;
    }
    QGuiApplication::clipboard()->setPixmap(pixmap, QClipboard::Clipboard);
}

void FontWidget::saveAsSvg()
{
    // Stays 0 on the text, waterfall and sample pages. On the other pages, the glyph page
    // included, the file name takes the code point selected in the grid.
    uint cp = 0;
    if (!isCurrentPage(textTab) && !isCurrentPage(waterfallTab) && !isCurrentPage(sampleTab) && characterWidget)
        cp = characterWidget->selectedCharInfo().codePoint;
    const QString name =
        svgexport::fileName(ui ? ui->comboBox_family->currentText() : QString(), cp, QStringLiteral(".svg"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty()) {
        // Without a download folder the file would go to the root of the file system.
        emit sigToast(QStringLiteral("Failed to save: ") + name);
        return;
    }
    const QString path = folder + QLatin1Char('/') + name;
    QString error;
    // Each false return goes through the fail helper, so the message is set whenever this toast is
    // sent.
    if (!saveAsSvgTo(path, &error)) {
        emit sigToast(error);
        return;
    }
    // Elided in the middle to 70% of the view's width, 700 px for a view of 1000, which keeps the
    // start of the folder and the end of the file name readable.
    const QString shown = QFontMetrics(font()).elidedText(path, Qt::ElideMiddle, int(width() * 0.7));
    emit sigToast(QStringLiteral("Saved: ") + shown);
}

// The current page first supplies a size, a background and a paint function; the common part then
// runs that function on an SVG generator. The error pointer may be null.
bool FontWidget::saveAsSvgTo(const QString& path, QString* error)
{
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };

    QSize size;
    QColor background;
    std::function<void(QPainter&)> paint;
    // Collects the font families that can appear in the generated SVG, for the repair step at the
    // end.
    QStringList families;
    if (ui)
        families << ui->comboBox_family->currentText();
    if (isCurrentPage(textTab)) {
        textTab->prepareSvgExport(size, background, paint);
    } else if (isCurrentPage(waterfallTab)) {
        waterfallTab->prepareSvgExport(size, background, paint);
    } else if (isCurrentPage(sampleTab)) {
        sampleTab->prepareSvgExport(size, background, paint);
    } else if (isCurrentPage(glyphPage)) {
        if (!glyphInspector || !glyphInspector->hasSelection())
            return fail(kSelectFirst);
        const QPixmap pixmap = glyphInspector->getPreviewPixmap();
        if (pixmap.isNull())
            return fail(QStringLiteral("Failed to generate preview"));
        // The logical size: an image 800 pixels wide at ratio 2 gives a drawing 400 wide, which
        // drawPixmap fills exactly. This page is exported as an embedded bitmap, not as outlines.
        size = pixmap.deviceIndependentSize().toSize();
        paint = [pixmap](QPainter& painter) { painter.drawPixmap(0, 0, pixmap); };
    } else if (characterWidget) {
        const CharacterWidget::SelectedCharInfo info = characterWidget->selectedCharInfo();
        // Code point 0 stands for no selection.
        if (info.codePoint == 0)
            return fail(kSelectFirst);
        // A cell of 50 px gives a side of 100 and a font of 50 px; a cell of 20 px is raised to a
        // side of 64 and a font of 32 px.
        const int side = std::max(64, 2 * info.cellSizePx);
        size = QSize(side, side);
        QFont glyphFont = info.font;
        glyphFont.setPixelSize(side / 2);
        families << glyphFont.family();
        const uint codePoint = info.codePoint;
        // Captured by value, because the function runs after this block's locals are gone.
        paint = [glyphFont, side, codePoint](QPainter& painter) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setFont(glyphFont);
            painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, unicode_blocks::codePointText(codePoint));
        };
    }
    if (!paint || !size.isValid() || size.isEmpty())
        return fail(QStringLiteral("Nothing to save"));

    // Generated into memory first: the generator would truncate the file before the first byte,
    // and it reports success whatever its writes did.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // Fonts set in points are converted with this value: 96 dpi is kept, 60 would become 72.
    generator.setResolution(std::max(72, logicalDpiX()));
    generator.setTitle(ui ? ui->comboBox_family->currentText() : QString());
    QPainter painter;
    if (!painter.begin(&generator))
        return fail(QStringLiteral("Failed to save: ") + path);
    // Read before the page paints: this is the painter's initial font, which reaches the output if
    // the page sets no other.
    families << painter.font().family();
    // The glyph and character branches leave the colour invalid, so their drawings stay
    // transparent.
    if (background.isValid())
        painter.fillRect(QRect(QPoint(0, 0), size), background);
    paint(painter);
    // The generator completes the document only when painting ends, so the buffer must not be read
    // earlier.
    painter.end();

    // Font names are font data: the generator writes them into attributes unescaped.
    const QByteArray svg = svgexport::repairGeneratedSvg(buffer.data(), families);
    // The check runs first, so malformed output never reaches the disk and a file already at the
    // path is left alone.
    if (!svgexport::isWellFormedXml(svg) || !svgexport::writeFileWhole(path, svg))
        return fail(QStringLiteral("Failed to save: ") + path);
    return true;
}

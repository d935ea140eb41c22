#include "view/fontwidget.h"

#include "ui_fontwidget.h"
#include "tabs/characters/characterstab.h"
#include "tabs/characters/characterwidget.h"
#include "tabs/glyph/glyphinspectorwidget.h"
#include "tabs/text/opentypefeaturesbar.h"
#include "tabs/text/samplepreviewtab.h"
#include "tabs/text/textpreviewtab.h"
#include "tabs/text/waterfalltab.h"
#include "view/absurdglyphfilter.h"
#include "view/variableaxesbar.h"
#include "widgetkit/fontui.h"
#include "widgetkit/namecombostyle.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The family and style selectors show a name whole up to this many average characters; a longer
// one is elided (the tooltip has it all), so a name never widens the view.
constexpr int kHeaderNameColumns = 36;

// Counts the layout requests that Qt delivers while it is installed.
class LayoutRequestCounter : public QObject
{
public:
    // Compared before and after each delivery round by layOutPendingChanges() to see whether the
    // round delivered anything.
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Counting only watches: the base class returns false, so the event still reaches its
        // receiver.
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

FontWidget::FontWidget(QWidget* parent) : QWidget(parent), ui(new Ui_FontWidget)
{
    ui->setupUi(this);
    qDebug() << "[Glyphary]" << this;
}

FontWidget::~FontWidget()
{
    // Children outlive this body; none of their signals may reach the half-destroyed view.
    const auto children = findChildren<QObject*>();
    for (QObject* child : children)
        QObject::disconnect(child, nullptr, this, nullptr);
    engine.close();
    releaseApplicationFont();
    // The Ui object only holds pointers; the widgets are children of this view and are deleted
    // later by the QWidget destructor.
    delete ui;
    ui = nullptr;
    qDebug() << "[Glyphary]"
             << "~" << this;
}

bool FontWidget::init(const QString& path)
{
    if (uiBuilt) {
        qDebug() << "[Glyphary]"
                 << "init: a font is already loaded, ignoring" << path;
        return false;
    }
    releaseApplicationFont();
    filePath = path;
    faceIndex = 0;
    if (axesBar)
        axesBar->resetProbe();

    // Opening a FIFO or a device would block the host's GUI thread (or read without end).
    if (!QFileInfo(path).isFile()) {
        qDebug() << "[Glyphary]"
                 << "not a regular file:" << path;
        return false;
    }

    // A file that Qt accepts and FreeType does not still previews, with empty inspection data.
    engine.openFile(path);

    // Qt's text widgets rasterise the face themselves: it is registered without absurd glyphs, from
    // the bytes the engine read (or read here the same way, when FreeType refused them), so the path
    // is opened once more at most and never as anything but a regular file.
    appFontId = AbsurdGlyphFilter::addApplicationFont(
        engine.isValid() ? engine.fileBytes() : FontInspectorEngine::readRegularFile(path));
    if (appFontId == -1) {
        qDebug() << "[Glyphary]"
                 << "addApplicationFont err";
        engine.close();
        return false;
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(appFontId);
    if (families.isEmpty()) {
        qDebug() << "[Glyphary]"
                 << "applicationFontFamilies err";
        releaseApplicationFont();
        engine.close();
        return false;
    }

    initUI(families);
    onNameChanged();
    onTabChanged();
    applyCharactersLoadRule();

    updateTheme(theme);
    clearViewerFocus();
    return true;
}

void FontWidget::initUI(const QStringList& families)
{
    if (!ui)
        return;
    uiBuilt = true;
    ui->horizontalLayout_2->setContentsMargins(0, 0, 0, 0);

    QStringList unique;
    for (const QString& family : families) {
        if (!unique.contains(family))
            unique.append(family);
    }
    ui->comboBox_family->addItems(unique);
    ui->comboBox_family->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ui->comboBox_family->setEnabled(unique.size() != 1);
    fontui::configureComboBox(ui->comboBox_family);

    ui->comboBox_style->addItems(QFontDatabase::styles(ui->comboBox_family->currentText()));
    selectFileStyle();
    fontui::configureComboBox(ui->comboBox_style);

    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        ui->comboBox_sz->addItem(QString::number(size), QVariant());
    if (sizes.contains(16))
        ui->comboBox_sz->setCurrentText(QStringLiteral("16"));
    fontui::configureComboBox(ui->comboBox_sz);
    // One line, elided: names from the font may be long or hold line breaks.
    fontui::NameComboStyle* nameStyle = fontui::NameComboStyle::forApplicationStyle(this);
    fontui::NameComboStyle::showNamesOnOneLine(ui->comboBox_family, nameStyle);
    fontui::NameComboStyle::showNamesOnOneLine(ui->comboBox_style, nameStyle);

    ui->comboBox_family->installEventFilter(this);
    ui->comboBox_style->installEventFilter(this);
    ui->comboBox_sz->installEventFilter(this);

    ui->label_info->setAlignment(Qt::AlignCenter);
    // Its lines come from the font file and the font database: text, never markup.
    ui->label_info->setTextFormat(Qt::PlainText);

    initCollapseControls();

    // The chrome never takes the keyboard focus from the previews.
    ui->tabWidget->setFocusPolicy(Qt::NoFocus);
    if (QTabBar* bar = ui->tabWidget->tabBar()) {
        bar->setFocusPolicy(Qt::NoFocus);
        const auto below = bar->findChildren<QWidget*>();
        for (QWidget* w : below)
            w->setFocusPolicy(Qt::NoFocus);
    }

    initCornerButtons();

    // Connected before any page exists, so adding the first page already runs it.
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &FontWidget::onTabChanged);

    initTypographyGroup();

    ui->gridLayout->removeWidget(ui->tabWidget);
    if (typographyGroup)
        ui->gridLayout->addWidget(typographyGroup, 1, 0);
    ui->gridLayout->addWidget(ui->tabWidget, 2, 0);
    ui->gridLayout->setRowStretch(2, 1);

    updateLayoutMetrics();

    initTextTab();
    initWaterfallTab();
    initSampleTab();
    initCharTab();
    initGlyphTab();
    initActions();

    // The combos are filled already, so filling them ran no handler.
    connect(ui->comboBox_family, &QComboBox::currentTextChanged, this, &FontWidget::onNameChanged);
    connect(ui->comboBox_style, &QComboBox::currentTextChanged, this, &FontWidget::onStyleChanged);
    connect(ui->comboBox_sz, &QComboBox::currentTextChanged, this, &FontWidget::onSizeChanged);
    connect(ui->comboBox_family, &QComboBox::activated, this, &FontWidget::clearViewerFocus);
    connect(ui->comboBox_style, &QComboBox::activated, this, &FontWidget::clearViewerFocus);
    connect(ui->comboBox_sz, &QComboBox::activated, this, &FontWidget::clearViewerFocus);
}

// Qt lists the styles of installed fonts of the same family too, in its own order: start on the
// style of the file's own face, so the header never shows another file's style as this one's.
void FontWidget::selectFileStyle()
{
    QStringList styles;
    for (int i = 0; i < ui->comboBox_style->count(); ++i)
        styles.append(ui->comboBox_style->itemText(i));
    const int index = engine.fileStyleIndex(ui->comboBox_family->currentText(), styles);
    if (index >= 0)
        ui->comboBox_style->setCurrentIndex(index);
}

void FontWidget::onNameChanged()
{
    if (!ui)
        return;
    const QString family = ui->comboBox_family->currentText();
    const QStringList styles = QFontDatabase::styles(family);
    {
        const QSignalBlocker blocker(ui->comboBox_style);
        ui->comboBox_style->clear();
        ui->comboBox_style->addItems(styles);
        selectFileStyle();
    }
    ui->comboBox_style->setEnabled(styles.size() > 1);
    fitHeaderCombos();
    faceIndex = engine.resolveFaceIndex(family, ui->comboBox_style->currentText());
    if (axesBar)
        axesBar->rebuild(engine, faceIndex, family, true);
    syncCharacterCodePoints();
    syncOpenTypeFeatures();
    syncTypographyGroupVisibility();
    onStyleChanged();
}

void FontWidget::onStyleChanged()
{
    if (!ui)
        return;
    const QString family = ui->comboBox_family->currentText();
    const QString style = ui->comboBox_style->currentText();
    const int resolved = engine.resolveFaceIndex(family, style);
    // Two styles may be different faces of one collection file, each with its own axes, characters
    // and features. While the face stays the same, this work is skipped.
    if (resolved != faceIndex) {
        faceIndex = resolved;
        if (axesBar)
            axesBar->rebuild(engine, faceIndex, family, false);
        syncCharacterCodePoints();
        syncOpenTypeFeatures();
        syncTypographyGroupVisibility();
    }
    // Runs even when the face stayed the same. buildPreviewFont() reads the axis values, so they
    // are settled before the previews below are refreshed.
    if (axesBar)
        axesBar->syncForStyle(engine, faceIndex, family, style);

    QComboBox* sizes = ui->comboBox_sz;
    // All items go back to the plain font first, or bold marks from the previous style would
    // remain.
    const QFont plain = font();
    for (int i = 0; i < sizes->count(); ++i)
        sizes->setItemData(i, plain, Qt::FontRole);
    // Qt lists a scalable font's standard sizes as its smooth sizes; bold marks them only once
    // the list holds sizes of its own.
    const QList<int> smooth = QFontDatabase::smoothSizes(family, style);
    // With 17 added to a scalable font's standard sizes the counts differ: the standard entries
    // turn bold and 17 stays plain.
    if (smooth.size() != sizes->count()) {
        QFont bold = plain;
        bold.setBold(true);
        for (int i = 0; i < sizes->count(); ++i) {
            bool ok = false;
            const int value = sizes->itemText(i).toInt(&ok);
            if (ok && smooth.contains(value))
                sizes->setItemData(i, bold, Qt::FontRole);
        }
    }

    refreshWaterfallTab();
    updateTabTextPreview();
    updateSamplePreview();
    updateInfo();
    updateCollapsedLabel();
}

void FontWidget::onSizeChanged()
{
    updateTabTextPreview();
    updateCollapsedLabel();
    // The layout runs before the signal is emitted, so a receiver meets the view already laid out
    // for the new size.
    layOutPendingChanges();
    emit sigFontSizeChanged(getCurrentFontSize());
}

void FontWidget::onTabChanged()
{
    clearViewerFocus();
    applyPageRules();
    layOutPendingChanges();
}

void FontWidget::setCurrentFontSize(int pt)
{
    if (!ui)
        return;
    if (pt <= 0 || pt >= 1000)
        pt = 16;
    QComboBox* sizes = ui->comboBox_sz;
    const QString text = QString::number(pt);
    int index = sizes->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        index = sizes->count();
        for (int i = 0; i < sizes->count(); ++i) {
            bool ok = false;
            const int value = sizes->itemText(i).toInt(&ok);
            if (ok && value > pt) {
                index = i;
                break;
            }
        }
        sizes->insertItem(index, text, QVariant());
        fitHeaderCombos();
    }
    sizes->setCurrentIndex(index);
}

int FontWidget::getCurrentFontSize() const
{
    if (!ui)
        return 0;
    return ui->comboBox_sz->currentText().toInt();
}

QFont FontWidget::buildPreviewFont(int size, PreviewFontRole role) const
{
    const QString family = ui ? ui->comboBox_family->currentText() : QString();
    const QString style = ui ? ui->comboBox_style->currentText() : QString();

    // QFont(QString) splits the text at commas; a family name may contain one.
    QFont font(QStringList{family});
    font.setPointSize(std::max(1, size));

    const int dbWeight = QFontDatabase::weight(family, style);
    const bool dbItalic = QFontDatabase::italic(family, style);
    bool hasWeightAxis = false;
    bool hasSlantAxis = false;
    const qsizetype axisCount = engine.inspectFace(faceIndex).axes.size();
    if (axisCount > 0 && axisCount <= VariableAxesBar::kMaxRows) {
        // Only the axes the bar shows; the others keep the font's default. A face of more axes than the
        // bar can show gets none: every set of values costs Qt a face of its own, which it keeps.
        const QHash<QByteArray, float> values = variableAxisValues();
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (const auto tag = QFont::Tag::fromString(it.key()))
                font.setVariableAxis(*tag, it.value());
            if (it.key() == "wght")
                hasWeightAxis = true;
            if (it.key() == "ital" || it.key() == "slnt")
                hasSlantAxis = true;
        }
    }
    if (!hasWeightAxis && dbWeight != -1)
        font.setWeight(static_cast<QFont::Weight>(dbWeight));
    if (!hasSlantAxis)
        font.setItalic(dbItalic);

    if (role == TextTabRole) {
        double spacing = getLetterSpacing();
        if (qFuzzyIsNull(spacing))
            spacing = 0.0;
        if (textTab) {
            const QHash<QByteArray, bool>& overrides = textTab->openTypeOverrides();
            for (auto it = overrides.cbegin(); it != overrides.cend(); ++it) {
                // Qt turns ligatures off itself under letter spacing; an override would fight it.
                if (spacing != 0.0 && OpenTypeFeaturesBar::isLigatureFeatureTag(it.key()))
                    continue;
                if (it.key() == "kern")
                    font.setKerning(it.value());
                if (const auto tag = QFont::Tag::fromString(it.key()))
                    font.setFeature(*tag, it.value() ? 1 : 0);
            }
        }
        if (spacing != 0.0)
            font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
    return font;
}

QList<FontNameRecord> FontWidget::readNameRecords()
{
    if (!engine.isValid() && !filePath.isEmpty())
        engine.openFile(filePath);
    if (!engine.isValid())
        return {};
    // Brings the index into the range of the open file: with 2 faces, index 5 reads face 1.
    const int face = std::clamp(faceIndex, 0, engine.faceCount() - 1);
    return engine.inspectFace(face).nameRecords;
}

void FontWidget::releaseApplicationFont()
{
    // The value -1 stands for "nothing registered", so repeated calls, as from init() and later
    // the destructor, remove a font once.
    if (appFontId != -1) {
        QFontDatabase::removeApplicationFont(appFontId);
        appFontId = -1;
    }
}

void FontWidget::clearViewerFocus()
{
    // Drops the focus only when it lies in this view; a focused widget elsewhere in the program
    // keeps it.
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == this || isAncestorOf(focus)))
        focus->clearFocus();
}

void FontWidget::updateDPR(double ratio)
{
    // The metrics set margins and spacing, the theme sets the button sizes and icons. Both read
    // the new dpr, so it is stored first, and the layout pass comes last to take in all of it.
    dpr = fontui::clampDpr(ratio);
    updateLayoutMetrics();
    updateTheme(theme);
    layOutPendingChanges();
}

// Also called with an unchanged value after a palette or DPR change, because the icons are drawn
// in the palette's text colour and at the current scale and must then be made again.
void FontWidget::updateTheme(int value)
{
    theme = value;
    if (copyButton && saveButton) {
        const double r = dpr;
        // The larger ratio wins: with dpr 1 on a screen of ratio 2 the icons are drawn at 2, so
        // the screen does not have to enlarge them.
        const double iconRatio = std::max(r, devicePixelRatioF());
        const int button = fontui::dp(22, r);
        const int icon = fontui::dp(14, r);
        const QColor colour = palette().color(QPalette::WindowText);
        const auto dress = [&](QPushButton* b, const char* svg) {
            b->setFixedSize(button, button);
            b->setIconSize(QSize(icon, icon));
            b->setIcon(fontui::svgIcon(svg, colour, icon, iconRatio));
        };
        dress(copyButton, fontui::kCopyIconSvg);
        dress(saveButton, fontui::kDownloadIconSvg);
        if (collapseButton) {
            dress(collapseButton, collapsed ? fontui::kChevronDownIconSvg : fontui::kChevronUpIconSvg);
            collapseButton->setToolTip(
                tooltipWithShortcut(collapsed ? tr("Expand") : tr("Collapse"), FontShortcutAction::ToggleCollapse));
        }
        if (collapsedLabel) {
            // Equal margins left and right, each as wide as a button plus a gap, keep the text
            // centred.
            const int side = button + fontui::dp(8, r);
            collapsedLabel->setContentsMargins(side, 0, side, 0);
        }
    }
    if (glyphInspector)
        glyphInspector->updateTheme(theme);
    if (sampleTab)
        sampleTab->refreshThemeVisuals();
    if (charactersTab)
        charactersTab->update();
    if (textTab) {
        textTab->applyInvertPreview();
        if (OpenTypeFeaturesBar* bar = textTab->featuresBar())
            bar->applyPalette();
    }
    if (waterfallTab)
        waterfallTab->refreshTheme();
}

void FontWidget::updateLayoutMetrics()
{
    const double r = dpr;
    if (cornerLayout) {
        cornerLayout->setContentsMargins(0, 0, fontui::dp(4, r), 0);
        cornerLayout->setSpacing(fontui::dp(2, r));
    }
    if (typographyGroup && typographyGroup->layout()) {
        typographyGroup->layout()->setContentsMargins(fontui::dp(10, r), fontui::dp(8, r), fontui::dp(10, r),
                                                      fontui::dp(8, r));
        typographyGroup->layout()->setSpacing(fontui::dp(6, r));
    }
    fitHeaderCombos();
    if (ui && ui->gridLayout) {
        const int margin = fontui::dp(8, r);
        ui->gridLayout->setContentsMargins(margin, margin, margin, margin);
        ui->gridLayout->setSpacing(fontui::dp(6, r));
    }
    if (axesBar)
        axesBar->setDpr(r);
    if (textTab)
        textTab->setDpr(r);
    if (waterfallTab)
        waterfallTab->setDpr(r);
    if (sampleTab)
        sampleTab->setDpr(r);
    if (charactersTab)
        charactersTab->setDpr(r);
    if (glyphInspector)
        glyphInspector->setDpr(r);
}

// New sizes reach the layouts through posted requests, and Qt runs the paint that is already
// queued first: a change that resizes much of the view would paint it twice, once at the old
// sizes. Running the requests now lets the one paint show the new layout.
void FontWidget::layOutPendingChanges()
{
    LayoutRequestCounter counter;
    // On the application object the filter sees the requests of all widgets, including parents
    // outside this view that must adapt to its new size.
    QCoreApplication::instance()->installEventFilter(&counter);
    // A layout that changes size posts a request for its parent's, run in the next round.
    for (int round = 0; round < 32; ++round) {
        // If the first round delivers 3 requests and the second 1, the count goes 0, 3, 4; the
        // third round adds none and ends the loop. The limit of 32 stops layouts that keep posting
        // new requests.
        const int before = counter.count;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (counter.count == before)
            break;
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
}

void FontWidget::fitHeaderCombos()
{
    if (!ui)
        return;
    fontui::NameComboStyle::fitToItems(ui->comboBox_family, dpr, kHeaderNameColumns);
    fontui::NameComboStyle::fitToItems(ui->comboBox_style, dpr, kHeaderNameColumns);
    fontui::NameComboStyle::fitToItems(ui->comboBox_sz, dpr, 0);
}

bool FontWidget::eventFilter(QObject* watched, QEvent* event)
{
    const bool headerCombo =
        ui && (watched == ui->comboBox_family || watched == ui->comboBox_style || watched == ui->comboBox_sz);
    if (headerCombo && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
        fitHeaderCombos();
        return false;
    }
    if (headerCombo && event->type() == QEvent::ToolTip && watched != ui->comboBox_sz) {
        // The whole name, when the box shows it elided.
        auto* box = static_cast<QComboBox*>(watched);
        box->setToolTip(fontui::NameComboStyle::isCurrentTextElided(box)
                            ? fontui::plainToolTip(fontui::displayName(box->currentText()))
                            : QString());
        return false;
    }
    if (event->type() != QEvent::Wheel)
        return QWidget::eventFilter(watched, event);
    if (headerCombo) {
        // The wheel never changes a header selector.
        event->accept();
        return true;
    }
    if (characterWidget && watched == characterWidget) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() != Qt::ControlModifier)
            return false;
        // One step per notch: high-resolution wheels send many small deltas for one.
        if (wheel->angleDelta().y() != 0) {
            const int notches = gridWheelNotches.add(wheel);
            if (notches != 0 && charactersTab)
                charactersTab->stepCellSize(4 * notches);
            clearViewerFocus();
        }
        event->accept();
        return true;
    }
    return false;
}

void FontWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        updateTheme(theme);
}

// Forwarders to the pages and bars; each answers its default while its target does not exist.

void FontWidget::setCurrentText(const QString& text)
{
    if (textTab)
        textTab->setCurrentText(text);
}

QString FontWidget::getCurrentText() const
{
    return textTab ? textTab->currentText() : QString();
}

QString FontWidget::getLastEditedText() const
{
    return textTab ? textTab->lastEditedText() : QString();
}

void FontWidget::clearPreviewUndoHistory()
{
    if (textTab)
        textTab->clearUndoHistory();
}

void FontWidget::loadPresets(QSettings& settings)
{
    if (textTab)
        textTab->loadPresets(settings);
}

void FontWidget::setLineHeight(double lineHeight)
{
    if (textTab)
        textTab->setLineHeight(lineHeight);
}

double FontWidget::getLineHeight() const
{
    return textTab ? textTab->lineHeight() : 1.4;
}

void FontWidget::setLetterSpacing(double spacing)
{
    if (textTab)
        textTab->setLetterSpacing(spacing);
}

double FontWidget::getLetterSpacing() const
{
    return textTab ? textTab->letterSpacing() : 0.0;
}

void FontWidget::setInvertPreview(bool on)
{
    // Both pages receive the state, but isInvertPreview() reads it from the text page alone, so
    // the two have to be set together.
    if (textTab)
        textTab->setInvertPreview(on);
    if (waterfallTab)
        waterfallTab->setInverted(on);
}

bool FontWidget::isInvertPreview() const
{
    return textTab && textTab->isInvertPreview();
}

void FontWidget::setFeatureEnabled(const QByteArray& tag, bool on)
{
    if (!textTab)
        return;
    textTab->setFeatureEnabled(tag, on);
    // Runs after the override is set, so that the reset action is judged by the new state.
    updateResetFeatureActionState();
}

bool FontWidget::isFeatureEnabled(const QByteArray& tag) const
{
    return textTab && textTab->isFeatureEnabled(tag);
}

QList<QPushButton*> FontWidget::featurePillButtons() const
{
    return textTab ? textTab->featurePillButtons() : QList<QPushButton*>();
}

QHash<QByteArray, bool> FontWidget::featureOverrides() const
{
    return textTab ? textTab->openTypeOverrides() : QHash<QByteArray, bool>();
}

void FontWidget::setWaterfallEnabled(bool on)
{
    if (!textTab || !waterfallTab || !ui)
        return;
    // Off goes to the text page, whichever page was open. A page change then reaches
    // onTabChanged() through currentChanged. The casts give both branches one common type.
    ui->tabWidget->setCurrentWidget(on ? static_cast<QWidget*>(waterfallTab) : static_cast<QWidget*>(textTab));
}

bool FontWidget::isWaterfallEnabled() const
{
    // No flag is stored: the answer follows the current page, so it also changes when the user
    // clicks a tab.
    return isCurrentPage(waterfallTab);
}

void FontWidget::setShowOutlinePoints(bool on)
{
    if (glyphInspector)
        glyphInspector->setShowOutlinePoints(on);
}

bool FontWidget::isShowOutlinePoints() const
{
    return glyphInspector && glyphInspector->isShowOutlinePoints();
}

void FontWidget::setCharCellSizeDp(int cellDp)
{
    if (charactersTab)
        charactersTab->setCellSizeDp(cellDp, false);
}

int FontWidget::charCellSizeDp() const
{
    return charactersTab ? charactersTab->cellSizeDp() : 44;
}

QStringList FontWidget::hiddenGuideIds() const
{
    return glyphInspector ? glyphInspector->hiddenGuideIds() : QStringList();
}

void FontWidget::setHiddenGuideIds(const QStringList& ids)
{
    if (glyphInspector)
        glyphInspector->setHiddenGuideIds(ids);
}

QHash<QByteArray, float> FontWidget::variableAxisValues() const
{
    // An empty map is a valid answer: buildPreviewFont() then falls back to the default of each
    // axis.
    if (!axesBar)
        return {};
    return axesBar->axisValues();
}

void FontWidget::setVariableAxisValue(const QByteArray& tag, float value)
{
    if (axesBar)
        axesBar->setAxisValue(tag, value);
}

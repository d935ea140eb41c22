/*
 * Shows a font file in a FontWidget for the host and carries the view settings between an INI file
 * and that widget. loadImpl builds the widget, opens the path named in the host's options, applies
 * the stored settings and reports the result through sigCommand; the destructor writes back the
 * values that differ. Both work on settings, widget and the flags that tell which stored numbers
 * may be replaced. A failed load leaves settings null, and the close then writes nothing. The
 * font's name records go to the host separately and at most once, through loadFileInfo.
 */
#include "plugin/glyphary.h"

#include "plugin/fonti18n.h"
#include "plugin/getdllpath.h"
#include "plugin/viewcommand.h"
#include "plugin/viewoptions.h"
#include "view/fontwidget.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMetaType>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <cmath>

#ifndef GLYPHARY_COMMIT
#define GLYPHARY_COMMIT "unknown"
#endif

namespace {

const char* const kVersion = GLYPHARY_VERSION;

constexpr QLatin1StringView kFontSizeKey{"font_size"};
constexpr QLatin1StringView kCollapsedKey{"collapsed"};
constexpr QLatin1StringView kLineHeightKey{"line_height"};
constexpr QLatin1StringView kLetterSpacingKey{"letter_spacing"};
constexpr QLatin1StringView kUserTextKey{"user_text"};
constexpr QLatin1StringView kWaterfallEnabledKey{"waterfall_enabled"};
constexpr QLatin1StringView kInvertPreviewKey{"invert_preview"};
constexpr QLatin1StringView kShowOutlinePointsKey{"show_outline_points"};
constexpr QLatin1StringView kCharCellSizeKey{"char_cell_size"};
constexpr QLatin1StringView kHiddenGuidesKey{"hidden_guides"};

// A stored value that is no number or out of range is not used, and not overwritten on exit
// unless the user changes the setting (mayWriteBack false).
int readBoundedInt(QSettings& settings, QAnyStringView key, int defaultValue, int minimum, int maximum,
                   bool& mayWriteBack)
{
    if (!settings.contains(key)) {
        mayWriteBack = true;
        return defaultValue;
    }
    bool ok = false;
    const int v = settings.value(key).toInt(&ok);
    // With font_size=5000 and the range 1 to 999, the default 16 is returned and the flag becomes
    // false, so 5000 stays in the file. A missing key sets the flag instead, and the default is
    // written at the close.
    mayWriteBack = ok && minimum <= v && v <= maximum;
    return mayWriteBack ? v : defaultValue;
}

double readFiniteDouble(QSettings& settings, QAnyStringView key, double defaultValue)
{
    // Infinity and NaN can be parsed as numbers, so ok alone would let them through; the finite
    // check sends them to the default as well.
    bool ok = false;
    const double v = settings.value(key, defaultValue).toDouble(&ok);
    return ok && std::isfinite(v) ? v : defaultValue;
}

// An unquoted comma in a hand-edited file makes QSettings read a list; keep the text.
QString readText(QSettings& settings, QAnyStringView key)
{
    const QVariant value = settings.value(key);
    // The unquoted text a,b arrives as two entries and is returned as "a, b". A plain toString on
    // a list of two would give an empty string.
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

double usableDpr(double ratio)
{
    return std::isfinite(ratio) ? ratio : 1.0;
}

// Whether the file already holds value under the key, read by the same rule as on load: a close
// writes only what changed, so an untouched file is never rewritten.
bool holdsValue(QSettings& settings, QAnyStringView key, const QVariant& value)
{
    if (!settings.contains(key))
        return false;
    const QVariant stored = settings.value(key);
    bool ok = false;
    // An INI file hands back text, so the stored value is converted to the type of the new one
    // before the comparison: the text 16 equals the int 16.
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return stored.toBool() == value.toBool();
    case QMetaType::Int: {
        const int v = stored.toInt(&ok);
        return ok && v == value.toInt();
    }
    case QMetaType::Double: {
        const double v = stored.toDouble(&ok);
        return ok && std::isfinite(v) && v == value.toDouble();
    }
    case QMetaType::QStringList:
        // A list of one entry can come back from the file as plain text; toStringList turns it
        // into a list of one again, so both sides compare alike.
        return stored.toStringList() == value.toStringList();
    default:
        return readText(settings, key) == value.toString();
    }
}

void writeIfChanged(QSettings& settings, QAnyStringView key, const QVariant& value)
{
    if (!holdsValue(settings, key, value))
        settings.setValue(key, value);
}

} // namespace

Glyphary::Glyphary(QWidget* parent) : ViewerBase(parent)
{
    qRegisterMetaType<ViewCommand::FileInfoList>("QList<std::pair<QString,QString>>");
}

Glyphary::~Glyphary()
{
    // Nothing is saved after a failed load, when a host layout has already deleted the view (the
    // guarded pointer is then null), or when the settings are held in memory only.
    if (!settings || !widget || readOnlySettings)
        return;
    writeIfChanged(*settings, kUserTextKey, widget->getLastEditedText());
    // True when the key was missing, the stored number was usable or the user changed the size.
    if (fontSizeChanged)
        writeIfChanged(*settings, kFontSizeKey, widget->getCurrentFontSize());
    writeIfChanged(*settings, kCollapsedKey, widget->isCollapsed());
    writeIfChanged(*settings, kLineHeightKey, widget->getLineHeight());
    writeIfChanged(*settings, kLetterSpacingKey, widget->getLetterSpacing());
    writeIfChanged(*settings, kWaterfallEnabledKey, widget->isWaterfallEnabled());
    writeIfChanged(*settings, kInvertPreviewKey, widget->isInvertPreview());
    writeIfChanged(*settings, kShowOutlinePointsKey, widget->isShowOutlinePoints());
    if (charCellSizeChanged)
        writeIfChanged(*settings, kCharCellSizeKey, widget->charCellSizeDp());
    const QStringList hidden = widget->hiddenGuideIds();
    // No hidden guides is stored as a missing key, which loads as an empty list again. Testing for
    // the key first leaves an untouched file unmarked.
    if (hidden.isEmpty()) {
        if (settings->contains(kHiddenGuidesKey))
            settings->remove(kHiddenGuidesKey);
    } else {
        writeIfChanged(*settings, kHiddenGuidesKey, hidden);
    }
    // The settings object is our child and writes the file, if anything changed, when Qt deletes it.
}

QString Glyphary::name()
{
    return QStringLiteral("glyphary");
}

QSize Glyphary::getContentSize()
{
    double ratio = 1.0;
    if (const ViewOptions* opts = options()) {
        // A ratio of zero or less would give an empty or negative size, so 1.0 stays in use. At
        // 1.5 the result is 1275 by 1200.
        const double r = usableDpr(opts->dpr());
        if (r > 0)
            ratio = r;
    }
    // In double and saturated: a huge ratio must not overflow int.
    const auto side = [ratio](int base) {
        return qRound(std::min(double(base) * ratio, double(QWIDGETSIZE_MAX)));
    };
    return QSize(side(850), side(800));
}

void Glyphary::loadFileInfo()
{
    if (fileInfoSent)
        return;
    // Set before the records are read, so a font that yields none is not read again on a later
    // call.
    fileInfoSent = true;

    QList<FontNameRecord> records;
    if (widget)
        records = widget->readNameRecords();
    else if (const ViewOptions* opts = options(); opts && QFileInfo(opts->path()).isFile())
        records = FontInspectorEngine::readNameRecords(opts->path()); // a FIFO would block
    if (records.isEmpty())
        return;

    ViewCommand::FileInfoList list;
    list.reserve(records.size());
    for (const FontNameRecord& record : records)
        list.append({record.label, record.value});
    emit sigCommand(ViewCommand::FileInfo, QVariant::fromValue(list));
}

void Glyphary::onCopyTriggered()
{
    if (widget)
        widget->copy();
}

void Glyphary::updateDPR(double ratio)
{
    if (widget)
        widget->updateDPR(usableDpr(ratio));
}

void Glyphary::updateTheme(int theme)
{
    if (widget)
        widget->updateTheme(theme);
}

void Glyphary::loadImpl(QBoxLayout* layout, QHBoxLayout* toolbarLayout)
{
    if (toolbarLayout)
        toolbarLayout->addStretch(0);

    // Comes before the FontWidget is built: texts that widgets look up with tr() in their
    // constructors would otherwise miss the translation.
    fonti18n::installTranslator(this);

    if (!layout)
        layout = qobject_cast<QBoxLayout*>(this->layout());
    widget = new FontWidget(this);
    if (layout)
        layout->addWidget(widget);

    // Connected before init, so that a message sent while the font is being opened can already
    // reach the host.
    connect(widget, &FontWidget::sigToast, this,
            [this](const QString& text) { emit sigCommand(ViewCommand::Toast, QVariant(text)); });

    const ViewOptions* opts = options();
    if (!opts || !widget->init(opts->path())) {
        emit sigCommand(ViewCommand::LoadResult, QVariant(int(ViewCommand::LoadFailed)));
        return;
    }

    qDebug() << "[Glyphary]"
             << "version:" << kVersion << "commit:" << GLYPHARY_COMMIT;

    settings = openSettings(getIniPath());
    widget->loadShortcuts(*settings);
    widget->loadPresets(*settings);

    widget->setCurrentFontSize(readBoundedInt(*settings, kFontSizeKey, 16, 1, 999, fontSizeChanged));
    // Connected only after the stored size is applied: a signal sent by the setter would otherwise
    // raise the flag, and the close would replace an unusable stored number. The cell size below
    // follows the same order.
    connect(widget, &FontWidget::sigFontSizeChanged, this, [this](int) { fontSizeChanged = true; });

    widget->setCollapsed(settings->value(kCollapsedKey, false).toBool());
    widget->setLineHeight(readFiniteDouble(*settings, kLineHeightKey, 1.4));
    widget->setLetterSpacing(readFiniteDouble(*settings, kLetterSpacingKey, 0.0));

    widget->setCurrentText(readText(*settings, kUserTextKey));
    widget->clearPreviewUndoHistory();

    widget->setWaterfallEnabled(settings->value(kWaterfallEnabledKey, false).toBool());
    widget->setInvertPreview(settings->value(kInvertPreviewKey, false).toBool());
    widget->setShowOutlinePoints(settings->value(kShowOutlinePointsKey, false).toBool());

    widget->setCharCellSizeDp(readBoundedInt(*settings, kCharCellSizeKey, 44, 28, 80, charCellSizeChanged));
    connect(widget, &FontWidget::sigCharCellSizeChanged, this, [this](int) { charCellSizeChanged = true; });

    widget->setHiddenGuideIds(settings->value(kHiddenGuidesKey).toStringList());

    updateDPR(opts->dpr());
    updateTheme(opts->theme());

    emit sigCommand(ViewCommand::LoadResult, QVariant(int(ViewCommand::LoadOk)));
}

QSettings* Glyphary::openSettings(const QString& path)
{
    // A FIFO or a device in its place would block the GUI thread when read: kept in memory only.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        qDebug() << "[Glyphary]"
                 << "settings path is not a regular file, left alone:" << path;
        readOnlySettings = true;
        return new QSettings(QString(), QSettings::IniFormat, this);
    }
    auto* file = new QSettings(path, QSettings::IniFormat, this);
    if (file->status() != QSettings::FormatError)
        return file;
    // A hand edit gone wrong: use what can be read, from an in-memory copy (a settings object
    // without a file writes nowhere), so that neither the defaults written on load nor the values
    // of the close ever replace the user's file.
    qDebug() << "[Glyphary]"
             << "settings file not parsed, left as it is:" << path;
    auto* copy = new QSettings(QString(), QSettings::IniFormat, this);
    // Whatever the parser did recover is carried over, so the readable settings still apply to
    // this view.
    const QStringList keys = file->allKeys();
    for (const QString& key : keys)
        copy->setValue(key, file->value(key));
    delete file;
    readOnlySettings = true;
    return copy;
}

QString Glyphary::getIniPath()
{
    const QString fileName = name() + QStringLiteral(".ini");
    QString dir = kestrin::getDLLPath();
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath();
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir + fileName;
}

#include "plugin/glyphary.h"

#include "plugin/fonti18n.h"
#include "plugin/getdllpath.h"
#include "plugin/viewcommand.h"
#include "plugin/viewoptions.h"
#include "view/fontwidget.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDebug>
#include <QMetaType>
#include <QSettings>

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
    mayWriteBack = ok && minimum <= v && v <= maximum;
    return mayWriteBack ? v : defaultValue;
}

double readFiniteDouble(QSettings& settings, QAnyStringView key, double defaultValue)
{
    bool ok = false;
    const double v = settings.value(key, defaultValue).toDouble(&ok);
    return ok && std::isfinite(v) ? v : defaultValue;
}

// An unquoted comma in a hand-edited file makes QSettings read a list; keep the text.
QString readText(QSettings& settings, QAnyStringView key)
{
    const QVariant value = settings.value(key);
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

double usableDpr(double ratio)
{
    return std::isfinite(ratio) ? ratio : 1.0;
}

} // namespace

Glyphary::Glyphary(QWidget* parent) : ViewerBase(parent)
{
    qRegisterMetaType<ViewCommand::FileInfoList>("QList<std::pair<QString,QString>>");
}

Glyphary::~Glyphary()
{
    if (!settings || !widget)
        return;
    settings->setValue(kUserTextKey, widget->getLastEditedText());
    if (fontSizeChanged)
        settings->setValue(kFontSizeKey, widget->getCurrentFontSize());
    settings->setValue(kCollapsedKey, widget->isCollapsed());
    settings->setValue(kLineHeightKey, widget->getLineHeight());
    settings->setValue(kLetterSpacingKey, widget->getLetterSpacing());
    settings->setValue(kWaterfallEnabledKey, widget->isWaterfallEnabled());
    settings->setValue(kInvertPreviewKey, widget->isInvertPreview());
    settings->setValue(kShowOutlinePointsKey, widget->isShowOutlinePoints());
    if (charCellSizeChanged)
        settings->setValue(kCharCellSizeKey, widget->charCellSizeDp());
    const QStringList hidden = widget->hiddenGuideIds();
    if (hidden.isEmpty())
        settings->remove(kHiddenGuidesKey);
    else
        settings->setValue(kHiddenGuidesKey, hidden);
    // The settings object is our child and writes the file when Qt deletes it.
}

QString Glyphary::name()
{
    return QStringLiteral("glyphary");
}

QSize Glyphary::getContentSize()
{
    double ratio = 1.0;
    if (const ViewOptions* opts = options()) {
        const double r = usableDpr(opts->dpr());
        if (r > 0)
            ratio = r;
    }
    return QSize(850, 800) * ratio;
}

void Glyphary::loadFileInfo()
{
    if (fileInfoSent)
        return;
    fileInfoSent = true;

    QList<FontNameRecord> records;
    if (widget)
        records = widget->readNameRecords();
    else if (const ViewOptions* opts = options())
        records = FontInspectorEngine::readNameRecords(opts->path());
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

    fonti18n::installTranslator(this);

    if (!layout)
        layout = qobject_cast<QBoxLayout*>(this->layout());
    widget = new FontWidget(this);
    if (layout)
        layout->addWidget(widget);

    connect(widget, &FontWidget::sigToast, this,
            [this](const QString& text) { emit sigCommand(ViewCommand::Toast, QVariant(text)); });

    const ViewOptions* opts = options();
    if (!opts || !widget->init(opts->path())) {
        emit sigCommand(ViewCommand::LoadResult, QVariant(int(ViewCommand::LoadFailed)));
        return;
    }

    qDebug() << "[Glyphary]"
             << "version:" << kVersion << "commit:" << GLYPHARY_COMMIT;

    settings = new QSettings(getIniPath(), QSettings::IniFormat, this);
    widget->loadShortcuts(*settings);
    widget->loadPresets(*settings);

    widget->setCurrentFontSize(readBoundedInt(*settings, kFontSizeKey, 16, 1, 999, fontSizeChanged));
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

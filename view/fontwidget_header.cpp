// The header's information line and collapsed summary, the view's keyboard actions with the
// user's shortcuts, and zoom.

#include "view/fontwidget.h"

#include "tabs/characters/characterstab.h"
#include "tabs/characters/characterwidget.h"
#include "tabs/glyph/glyphinspectorwidget.h"
#include "tabs/text/samplepreviewtab.h"
#include "tabs/text/textpreviewtab.h"
#include "tabs/text/waterfalltab.h"
#include "ui_fontwidget.h"
#include "view/variableaxesbar.h"
#include "widgetkit/fontui.h"

#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

// Header information line and collapsed header.

namespace {

// The widest line of the information block, in average characters: beside the widest selectors
// it keeps the header within the host's content width (850 px).
constexpr int kInfoLineChars = 64;

} // namespace

void FontWidget::initCollapseControls()
{
    if (!ui)
        return;
    collapsedLabel = new QLabel(this);
    collapsedLabel->setObjectName(QStringLiteral("header_summary_label"));
    collapsedLabel->setAlignment(Qt::AlignCenter);
    // Family and style names come from the font file: text, never markup.
    collapsedLabel->setTextFormat(Qt::PlainText);
    // The width hint is ignored, so a long family name cannot widen the header.
    collapsedLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont bold = collapsedLabel->font();
    bold.setBold(true);
    collapsedLabel->setFont(bold);
    collapsedLabel->hide();

    collapseButton = fontui::makeIconButton(tr("Collapse"), this);
    collapseButton->setObjectName(QStringLiteral("header_collapse_btn"));
    connect(collapseButton, &QPushButton::clicked, this, [this] {
        setCollapsed(!isCollapsed());
        clearViewerFocus();
    });

    // Both widgets share one grid cell: the button keeps its own size in the top right corner,
    // while the label spans the cell with its text centred.
    ui->gridLayout->addWidget(collapseButton, 0, 0, Qt::AlignTop | Qt::AlignRight);
    ui->gridLayout->addWidget(collapsedLabel, 0, 0);
}

// Does nothing when the state is unchanged, so the signal marks real changes only and a receiver
// may call back with the same value without a loop.
void FontWidget::setCollapsed(bool c)
{
    if (c == collapsed)
        return;
    // Set before the helpers run, so that any of them asking for the state gets the new one.
    collapsed = c;
    if (ui) {
        ui->widget_top_left->setVisible(!c);
        ui->label_info->setVisible(!c);
    }
    if (collapsedLabel)
        collapsedLabel->setVisible(c);
    syncTypographyGroupVisibility();
    // Needed only on collapsing; expanding does not open the panel again.
    if (c && textTab)
        textTab->closeAaPanel();
    updateTheme(theme);
    // Runs before the signal, so a receiver that measures the view finds the new layout.
    layOutPendingChanges();
    emit sigCollapsedChanged(c);
}

bool FontWidget::isCollapsed() const
{
    return collapsed;
}

// Rebuilds the whole text from the selected family and style. Facts that do not apply add no line,
// and the last line break is trimmed at the end.
void FontWidget::updateInfo()
{
    if (!ui)
        return;
    const QString family = ui->comboBox_family->currentText();
    const QString style = ui->comboBox_style->currentText();
    QString text;
    const auto line = [&text](const QString& l) { text += l + QLatin1Char('\n'); };

    // The engine's current face is the first source; without any face the grid's count is used,
    // and 0 without a grid.
    const qsizetype count = engine.faceCount() > 0 ? engine.faceCodePoints(faceIndex).size()
                                                   : (characterWidget ? characterWidget->getCharCount() : 0);
    line(QStringLiteral("%1 Characters").arg(count));
    const int weight = QFontDatabase::weight(family, style);
    // Qt returns -1 for a family and style pair it does not know.
    if (weight != -1)
        line(QStringLiteral("Weight: %1").arg(weight));
    if (QFontDatabase::isFixedPitch(family, style))
        line(QStringLiteral("Fixed Pitch"));
    QString scalable;
    if (QFontDatabase::isScalable(family, style))
        scalable += QStringLiteral("Scalable, ");
    if (QFontDatabase::isSmoothlyScalable(family, style))
        scalable += QStringLiteral("Smoothly Scalable, ");
    if (QFontDatabase::isBitmapScalable(family, style))
        scalable += QStringLiteral("Bitmap Scalable, ");
    if (!scalable.isEmpty()) {
        // Each entry ends in a comma and a space: trimming removes the space and the chop removes
        // the comma, so "Scalable, " becomes "Scalable".
        scalable = scalable.trimmed();
        scalable.chop(1);
        line(scalable);
    }
    if (QFontDatabase::isPrivateFamily(family))
        line(QStringLiteral("Private Family"));
    // A face may claim every writing system Qt knows: the list breaks after commas into lines of
    // even width, none past kInfoLineChars average characters, so the header keeps the host's width.
    QStringList names;
    for (QFontDatabase::WritingSystem system : QFontDatabase::writingSystems(family))
        names << QFontDatabase::writingSystemName(system);
    const QFontMetrics metrics(ui->label_info->font());
    // At least 1, because it is also the increment of the search loop below, which would never end
    // with a step of 0.
    const int step = std::max(1, metrics.averageCharWidth());
    // Fills lines greedily, measuring each name with its comma but without the space after it. A
    // name wider than the room still gets a line of its own, since an empty line is never broken.
    const auto wrap = [&names, &metrics](int room) {
        QStringList lines;
        QString current;
        for (const QString& name : std::as_const(names)) {
            if (!current.isEmpty() && metrics.horizontalAdvance(current + name + QLatin1Char(',')) > room) {
                lines << current.trimmed();
                current.clear();
            }
            current += name + QStringLiteral(", ");
        }
        if (!current.isEmpty())
            lines << current;
        return lines;
    };
    const int widest = kInfoLineChars * step;
    QStringList lines = wrap(widest);
    // Evens out the lines. With an average character of 7 px the limit is 448 px; a list 900 px
    // wide then needs at least 3 lines. For 3 lines the search starts at 900 / 3 = 300 px and
    // widens by 7 px until the names fit into 3 lines again. If no narrower room does, the first
    // wrapping stays.
    if (lines.size() > 1) {
        // The narrowest room that needs no more lines; at most kInfoLineChars tries.
        for (int room = metrics.horizontalAdvance(names.join(QStringLiteral(", "))) / int(lines.size());
             room < widest; room += step) {
            const QStringList even = wrap(room);
            if (even.size() <= lines.size()) {
                lines = even;
                break;
            }
        }
    }
    QString systems = lines.join(QLatin1Char('\n'));
    if (!systems.isEmpty()) {
        // Only the last line still ends in a comma and a space; the commas at the inner breaks are
        // kept.
        systems = systems.trimmed();
        if (systems.endsWith(QLatin1Char(',')))
            systems.chop(1);
        line(systems);
    }
    ui->label_info->setText(text.trimmed());
}

// Joins family, style and size into one line, such as "Family · Bold (700) · 24 pt". An empty
// family or style, or a size of 0 or less, is left out together with its separator.
void FontWidget::updateCollapsedLabel()
{
    if (!collapsedLabel || !ui)
        return;
    const QString family = ui->comboBox_family->currentText();
    const QString style = ui->comboBox_style->currentText();
    QStringList parts;
    if (!family.isEmpty())
        parts << family;
    if (!style.isEmpty()) {
        QString stylePart = style;
        const FontVariableAxisInfo* weightAxis = nullptr;
        // Asks only whether the bar itself was hidden. A visibility test would also fail when a
        // parent is hidden, and the weight would then drop out of the summary.
        if (axesBar && !axesBar->isHidden()) {
            const QList<FontVariableAxisInfo>& axes = engine.inspectFace(faceIndex).axes;
            const auto it = std::find_if(axes.cbegin(), axes.cend(),
                                         [](const FontVariableAxisInfo& a) { return a.tag == "wght"; });
            if (it != axes.cend())
                weightAxis = &*it;
        }
        if (weightAxis) {
            // The axis default stands in when the bar holds no value for the tag. Axis values are
            // fractional, so 649.6 is shown as 650.
            const float value = axesBar->axisValues().value(weightAxis->tag, weightAxis->defaultValue);
            stylePart = QStringLiteral("%1 (%2)").arg(style, QString::number(qRound(value)));
        } else if (const int weight = QFontDatabase::weight(family, style); weight != -1) {
            // Without a weight axis the number comes from Qt's font database; if that knows no
            // weight, the style name stands alone.
            stylePart = QStringLiteral("%1 (%2)").arg(style, QString::number(weight));
        }
        parts << stylePart;
    }
    if (getCurrentFontSize() > 0)
        parts << QStringLiteral("%1 pt").arg(getCurrentFontSize());
    collapsedLabel->setText(fontui::displayName(parts.join(QStringLiteral(" \u00b7 "))));
}

// Actions, shortcuts and zoom.

void FontWidget::initActions()
{
    // A second run would create every action again and leave two sets with the same shortcuts.
    if (!actions.isEmpty())
        return;
    // The position in the list is the action's enum value; shortcutAction() and applyShortcuts()
    // rely on that.
    actions.resize(FontShortcutMap::ActionCount, nullptr);
    // Maps an action to the function it runs. An action without a case gets an empty function,
    // which throws when called, so a new enum value needs a case here.
    const auto handler = [this](FontShortcutAction action) -> std::function<void()> {
        switch (action) {
        case FontShortcutAction::ToggleCollapse:
            return [this] { setCollapsed(!isCollapsed()); };
        case FontShortcutAction::CopyImage:
            return [this] { copy(); };
        case FontShortcutAction::SaveSvg:
            return [this] { saveAsSvg(); };
        case FontShortcutAction::ToggleInvert:
            return [this] { setInvertPreview(!isInvertPreview()); };
        case FontShortcutAction::ToggleWaterfall:
            return [this] { setWaterfallEnabled(!isWaterfallEnabled()); };
        case FontShortcutAction::ToggleOutlinePoints:
            return [this] { setShowOutlinePoints(!isShowOutlinePoints()); };
        case FontShortcutAction::ResetOpenType:
            // The enabled state is refreshed at once, because the reset changes the condition it
            // depends on.
            return [this] {
                if (textTab) {
                    textTab->resetOpenTypeFeatures();
                    updateResetFeatureActionState();
                }
            };
        case FontShortcutAction::ZoomIn:
            return [this] { zoomSize(1); };
        case FontShortcutAction::ZoomOut:
            return [this] { zoomSize(-1); };
        case FontShortcutAction::TabText:
            return [this] { showPage(textTab); };
        case FontShortcutAction::TabSample:
            return [this] { showPage(sampleTab); };
        case FontShortcutAction::TabCharacters:
            return [this] { showPage(charactersPage); };
        case FontShortcutAction::TabGlyphInspector:
            return [this] { showPage(glyphPage); };
        }
        return {};
    };
    for (int i = 0; i < FontShortcutMap::ActionCount; ++i) {
        const auto id = static_cast<FontShortcutAction>(i);
        auto* action = new QAction(FontShortcutMap::title(id), this);
        // The shortcuts work wherever the focus is in the window, not only inside this view.
        action->setShortcutContext(Qt::WindowShortcut);
        // The zoom and page actions leave the focus alone; a page change clears it itself.
        const bool clearsFocus = i <= static_cast<int>(FontShortcutAction::ResetOpenType);
        // The focus rule depends on the enum's order: an action added before ResetOpenType clears
        // the focus, one added after it does not. The handler is looked up once, when the
        // connection is made.
        connect(action, &QAction::triggered, this, [this, run = handler(id), clearsFocus] {
            run();
            if (clearsFocus)
                clearViewerFocus();
        });
        // The shortcut becomes active only once the action belongs to a widget; being its child
        // object is not enough.
        addAction(action);
        actions[i] = action;
        if (id == FontShortcutAction::ResetOpenType)
            action->setEnabled(textTab && textTab->hasOpenTypeOverrides());
    }
    // Must come after the loop, since it walks the finished list.
    applyShortcuts();
}

// A null page, or one that is not in the tab widget, is ignored, so the page shortcuts are
// harmless when their page is absent.
void FontWidget::showPage(QWidget* page)
{
    if (ui && page && ui->tabWidget->indexOf(page) >= 0)
        ui->tabWidget->setCurrentWidget(page);
}

// May run before initActions(): the list is then empty, the map keeps what was loaded, and
// initActions() applies it later.
void FontWidget::loadShortcuts(QSettings& settings)
{
    shortcutMap.load(settings);
    applyShortcuts();
}

// Null before initActions() has run and for values outside the table, so callers test the result.
QAction* FontWidget::shortcutAction(FontShortcutAction action) const
{
    const int index = static_cast<int>(action);
    if (index < 0 || index >= actions.size())
        return nullptr;
    return actions.at(index);
}

// The sequence the map holds, even when a duplicate left the action without it; the action itself
// carries the one in force.
QKeySequence FontWidget::shortcutSequence(FontShortcutAction action) const
{
    return shortcutMap.sequence(action);
}

// Works in two stages: the actions get their sequences first, then the tooltips are rebuilt from
// what the actions carry. The other order would show the previous shortcuts.
void FontWidget::applyShortcuts()
{
    // Qt fires neither of two actions that share a sequence: the first action of the table keeps
    // it and the others go without, so the map and the file stay as the user wrote them.
    QList<QKeySequence> applied;
    for (int i = 0; i < actions.size(); ++i) {
        const auto id = static_cast<FontShortcutAction>(i);
        QKeySequence sequence = shortcutMap.sequence(id);
        // If the entries 1 and 4 both hold Ctrl+S, entry 1 keeps it and entry 4 is set to an empty
        // sequence. Empty sequences are exempt, so any number of actions may have no shortcut.
        if (!sequence.isEmpty() && applied.contains(sequence)) {
            qDebug() << "[Glyphary]"
                     << "shortcut" << sequence.toString(QKeySequence::PortableText) << "already taken; not set for"
                     << FontShortcutMap::title(id);
            sequence = QKeySequence();
        }
        applied.append(sequence);
        if (QAction* action = actions.at(i))
            action->setShortcut(sequence);
    }

    // This text also depends on the collapsed state, so it goes stale if the state changes without
    // another pass through here.
    if (collapseButton)
        collapseButton->setToolTip(
            tooltipWithShortcut(collapsed ? tr("Expand") : tr("Collapse"), FontShortcutAction::ToggleCollapse));
    if (copyButton)
        copyButton->setToolTip(tooltipWithShortcut(tr("Copy as Image"), FontShortcutAction::CopyImage));
    if (saveButton)
        saveButton->setToolTip(tooltipWithShortcut(tr("Save as SVG"), FontShortcutAction::SaveSvg));
    if (textTab)
        textTab->updateShortcutTooltips(appliedShortcutText(FontShortcutAction::ToggleInvert),
                                        appliedShortcutText(FontShortcutAction::ResetOpenType));
    if (glyphInspector)
        glyphInspector->setOutlineShortcutHint(appliedShortcutText(FontShortcutAction::ToggleOutlinePoints));
}

QString FontWidget::appliedShortcutText(FontShortcutAction action) const
{
    // Before the actions exist, what the map holds.
    const QAction* a = shortcutAction(action);
    // The action is asked first, so a tooltip does not promise a sequence that was withheld as a
    // duplicate.
    return a ? a->shortcut().toString(QKeySequence::NativeText) : shortcutMap.text(action);
}

// Gives "Save as SVG (Ctrl+S)", or the bare text when the action has no shortcut.
QString FontWidget::tooltipWithShortcut(const QString& text, FontShortcutAction action) const
{
    const QString shortcut = appliedShortcutText(action);
    return shortcut.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, shortcut);
}

// To be called after a change of the feature overrides: reset is enabled only while the text page
// has some to remove. Before the actions exist it does nothing.
void FontWidget::updateResetFeatureActionState()
{
    if (QAction* reset = shortcutAction(FontShortcutAction::ResetOpenType))
        reset->setEnabled(textTab && textTab->hasOpenTypeOverrides());
}

// Positive steps enlarge and negative ones shrink. The characters page changes its cell size; the
// other pages move through the entries of the size selector.
void FontWidget::zoomSize(int steps)
{
    if (steps == 0 || !ui)
        return;
    if (isCurrentPage(charactersPage) && charactersTab) {
        // Each step counts as 4 units of cell size, so -2 steps ask for a change of -8.
        charactersTab->stepCellSize(4 * steps);
        return;
    }
    QComboBox* sizes = ui->comboBox_sz;
    // An empty selector would give the clamp below an upper bound of -1, under its lower bound of
    // 0, which std::clamp does not allow.
    if (sizes->count() == 0)
        return;
    const int current = sizes->currentIndex();
    // Added in 64 bits so that a large step count cannot overflow. With 12 sizes, index 10 and 5
    // steps, 15 is clamped to the last index, 11.
    const int next = int(std::clamp<qint64>(qint64(current) + steps, 0, sizes->count() - 1));
    if (next != current)
        sizes->setCurrentIndex(next);
}

/*
 * Holds one viewer at a time in a window and reacts to the commands it sends. Opening a file
 * destroys the previous viewer, creates a new one, connects its signal and only then prepares and
 * loads it. Each command is written to stdout, shown in the status bar or the side panel where it
 * has a place there, and then passed on as a signal. The viewer pointer clears itself when the
 * viewer is destroyed and may be null before the first file, so it is tested before each use.
 */
#include "host/hostwindow.h"

#include "plugin/viewcommand.h"
#include "plugin/viewerbase.h"

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTextStream>
#include <QVBoxLayout>


namespace {

// Names and toasts come from the font file: on a terminal, a control character could end the line
// or start an escape sequence, so every one of them is written as an escape.
QString oneLine(const QString& text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        // The backslash is doubled to keep the output unambiguous: a name holding a backslash
        // followed by the letter n prints two backslashes and n, while a real line break prints
        // one backslash and n.
        if (c == QLatin1Char('\\'))
            line += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            line += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            line += QStringLiteral("\\r");
        else if (c.category() == QChar::Other_Control)
            line += QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0'));
        else
            line += c;
    }
    return line;
}

QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x20, 0x20, 0x24), base(0x18, 0x18, 0x1b), text(0xe8, 0xe8, 0xea);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x96));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x7e, 0xdb));
    p.setColor(QPalette::HighlightedText, Qt::white);
    // The calls above set a colour for all three colour groups at once, so the disabled colours
    // have to come after them or they would be overwritten.
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x70, 0x70, 0x76));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x70, 0x70, 0x76));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x70, 0x70, 0x76));
    return p;
}

} // namespace

HostWindow::HostWindow(ViewerHost* h, QWidget* parent) : QMainWindow(parent), host(h)
{
    setWindowTitle(QStringLiteral("Glyphary stand-in host"));

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* toolbar = new QWidget(central);
    toolbarLayout = new QHBoxLayout(toolbar);
    toolbarLayout->setContentsMargins(6, 4, 6, 4);
    auto* copyButton = new QPushButton(QStringLiteral("Copy"), toolbar);
    // Without a focus policy, a click on the toolbar leaves the keyboard focus where it was, for
    // example in the viewer.
    copyButton->setFocusPolicy(Qt::NoFocus);
    // The viewer is looked up at the time of the click, so the button also serves viewers created
    // by later openFile calls.
    connect(copyButton, &QPushButton::clicked, this, [this] {
        if (view)
            view->onCopyTriggered();
    });
    darkSwitch = new QCheckBox(QStringLiteral("Dark"), toolbar);
    darkSwitch->setFocusPolicy(Qt::NoFocus);
    connect(darkSwitch, &QCheckBox::toggled, this, &HostWindow::setDark);
    auto* infoButton = new QPushButton(QStringLiteral("File info"), toolbar);
    infoButton->setFocusPolicy(Qt::NoFocus);
    toolbarLayout->addWidget(copyButton);
    toolbarLayout->addWidget(darkSwitch);
    toolbarLayout->addWidget(infoButton);
    column->addWidget(toolbar);

    contentLayout = new QVBoxLayout;
    contentLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the viewer the height that the toolbar row does not need.
    column->addLayout(contentLayout, 1);
    setCentralWidget(central);

    infoDock = new QDockWidget(QStringLiteral("File information"), this);
    infoDock->setObjectName(QStringLiteral("host_info_dock"));
    infoTable = new QTableWidget(0, 2, infoDock);
    infoTable->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    infoTable->horizontalHeader()->setStretchLastSection(true);
    infoTable->verticalHeader()->hide();
    infoTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    infoDock->setWidget(infoTable);
    addDockWidget(Qt::RightDockWidgetArea, infoDock);
    infoDock->hide();
    connect(infoButton, &QPushButton::clicked, this, [this] {
        if (view)
            view->loadFileInfo();
        infoDock->setVisible(!infoDock->isVisible());
    });

    // QMainWindow creates its status bar on the first call; making it here means it takes up its
    // height from the start, not at the first message.
    statusBar();
}

HostWindow::~HostWindow()
{
    // The viewer writes its settings when it goes; let it go while the window still exists.
    if (view)
        ViewerHost::destroy(view);
}

void HostWindow::openFile(const QString& path, int theme, double dpr)
{
    if (view)
        ViewerHost::destroy(view);
    // The result and the table rows of the previous file must not be taken for those of the new
    // one.
    result = 0;
    infoTable->setRowCount(0);
    view = host->createViewer(centralWidget());
    if (!view)
        return;
    // Connected before the load, so that a result sent while load is still running reaches
    // onCommand; main reads loadResult() as soon as openFile returns.
    connect(view.data(), &ViewerBase::sigCommand, this, &HostWindow::onCommand);
    contentLayout->addWidget(view, 1);

    ViewOptionsRecord record;
    record.path = path;
    record.theme = theme;
    record.dpr = dpr;
    ViewerHost::prepare(view, record);
    ViewerHost::load(view, ViewerHost::ownLayout(view), toolbarLayout);
    setWindowTitle(QFileInfo(path).fileName() + QStringLiteral(" - Glyphary stand-in host"));
}

void HostWindow::fitToContent()
{
    if (!view)
        return;
    // The viewer sizes itself in Qt's pixels scaled by the ratio it was given (the host's own
    // scaling, without Qt's): its content size is in those pixels too.
    const QSize content = view->getContentSize();
    // Pending style and layout work is finished first, because the sizes measured below would
    // otherwise be out of date.
    ensurePolished();
    if (QLayout* l = layout())
        l->activate();
    // What the window needs around the viewer, such as the toolbar, the status bar and an open
    // dock. A 900x700 window with an 880x600 viewer has 20x100 extra, so a content size of 640x480
    // makes the window 660x580.
    const QSize extra = size() - view->size();
    resize(content + QSize(qMax(0, extra.width()), qMax(0, extra.height())));
}

void HostWindow::setDark(bool dark)
{
    // Keeps the check box and the theme in step whichever of them changes first. A call from code
    // only flips the box; the toggled signal then calls again with equal values, and that second
    // call applies the theme once.
    if (darkSwitch->isChecked() != dark) {
        darkSwitch->setChecked(dark); // comes back here through toggled
        return;
    }
    // The palette applies to the whole application, so the toolbar, dock and dialogs follow as
    // well as the viewer.
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    // There is no viewer yet when main sets the dark theme before opening the file; openFile hands
    // over the theme itself in that case.
    if (view)
        view->updateTheme(dark ? 1 : 0);
}

// Receives everything the viewer sends through sigCommand. The stdout lines start with the command
// number, and Qt::endl flushes each one, so a reading process sees them at once.
void HostWindow::onCommand(int command, const QVariant& data)
{
    QTextStream out(stdout);
    switch (command) {
    case ViewCommand::LoadResult:
        result = data.toInt();
        out << "command 0 " << result << Qt::endl;
        // The success message goes after three seconds; the failure message has no timeout and
        // stays until another replaces it.
        if (result == ViewCommand::LoadOk)
            statusBar()->showMessage(QStringLiteral("Loaded"), 3000);
        else
            statusBar()->showMessage(QStringLiteral("The file could not be loaded"));
        break;
    case ViewCommand::FileInfo: {
        // A variant that cannot be converted to the list type gives an empty list, which prints as
        // 0 records.
        const auto list = data.value<ViewCommand::FileInfoList>();
        out << "command 3 " << list.size() << " records" << Qt::endl;
        for (const auto& [label, value] : list)
            out << "  " << oneLine(label) << ": " << oneLine(value) << Qt::endl;
        showFileInfo(data);
        break;
    }
    case ViewCommand::Toast: {
        const QString text = data.toString();
        out << "command 7 " << oneLine(text) << Qt::endl;
        statusBar()->showMessage(text, 4000);
        break;
    }
    // Commands without a display of their own are still logged; data that has no string form
    // prints as empty text.
    default:
        out << "command " << command << ' ' << oneLine(data.toString()) << Qt::endl;
        break;
    }
    // Emitted last, so a listener that asks for loadResult() already gets the new value.
    emit commandReceived(command, data);
}

void HostWindow::showFileInfo(const QVariant& data)
{
    const auto list = data.value<ViewCommand::FileInfoList>();
    // The rows must exist before items are set in them. Shrinking the table deletes the surplus
    // items, and setItem hands ownership to the table, which deletes the item it replaces.
    infoTable->setRowCount(int(list.size()));
    for (int row = 0; row < list.size(); ++row) {
        // Plain-text items: names from a font file never become markup.
        infoTable->setItem(row, 0, new QTableWidgetItem(list.at(row).first));
        infoTable->setItem(row, 1, new QTableWidgetItem(list.at(row).second));
    }
    infoTable->resizeColumnToContents(0);
    infoDock->show();
}

#pragma once

// Shared by the text preview tests: the fixture fonts, synthetic wheel events and plain-text
// reading of tooltips.

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextDocument>
#include <QWheelEvent>
#include <QWidget>

#include <functional>
#include <memory>

namespace texttest {

inline QString fixture(const char* name)
{
    return QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/") + QLatin1String(name);
}

// Registers a fixture font file and returns its family, or an empty string.
inline QString addFixtureFont(const char* name)
{
    const int id = QFontDatabase::addApplicationFont(fixture(name));
    return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
}

inline QFont fixtureFont(const QString& family, double pointSize)
{
    QFont font(QStringList{family});
    font.setPointSizeF(pointSize);
    return font;
}

// Sends a wheel turn to a widget (its viewport for scroll areas) and tells whether it was accepted.
inline bool sendWheel(QWidget* target, int dy, Qt::KeyboardModifiers modifiers, int dx = 0)
{
    const QPointF pos(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(dx, dy), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    event.setAccepted(false);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

// What a tooltip shows: rich text rendered to plain text, plain text as it is.
inline QString shownToolTip(const QString& tip)
{
    if (!Qt::mightBeRichText(tip)) {
        return tip;
    }
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// An export painter run on a transparent image leaves every pixel transparent.
inline bool paintsNothing(const std::function<void(QPainter&)>& paint)
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() != 0) {
                return false;
            }
        }
    }
    return true;
}

// A page's export painter draws while the page exists, and nothing once the page is gone.
template <typename Page>
bool exportPainterFollowsPage(std::unique_ptr<Page> page)
{
    QSize size;
    QColor background;
    std::function<void(QPainter&)> paint;
    if (!page->prepareSvgExport(size, background, paint) || !paint || paintsNothing(paint)) {
        return false;
    }
    page.reset();
    return paintsNothing(paint);
}

} // namespace texttest

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class ViewerBase;

// Drives a loaded viewer's pages as a user would, through the object names of its widgets only:
// the stand-in host knows nothing of the plugin's classes.
namespace pagedriver {

// How long a condition may take before the driver gives up: generous, since sanitizer builds run
// several at once on a loaded machine.
constexpr int kDeadlineMs = 60000;

// The page names of --tab, in the viewer's tab order.
QStringList pageNames();

// Makes the named page current; false with the reason when the viewer has no such page.
bool showPage(ViewerBase* viewer, const QString& name, QString* error);

// "U+0041", "u+41" or "0x41" (hexadecimal); 0 for anything else or a value beyond U+10FFFF.
uint parseCodePoint(const QString& text);

// Runs the event loop until the condition holds (true) or the deadline passes (false). The condition
// is tested first, so one that already holds returns at once.
bool waitUntil(const std::function<bool()>& condition, int deadlineMs = kDeadlineMs);

// Schedules a repaint of the widget and waits until it or one of its children has painted; false
// with "timed out waiting for WHAT to be painted" otherwise. A hidden widget never paints.
bool waitForPainted(QWidget* widget, const QString& what, QString* error, int deadlineMs = kDeadlineMs);

// Selects the character on the characters page by typing its code into the search field, pressing
// Return (the grid filtered), waiting for the selection strip to name it (the selection made) and
// clearing the field again (the grid unfiltered); false with the reason when the face does not map
// it or a condition timed out.
bool selectCodePoint(ViewerBase* viewer, uint codePoint, QString* error, int deadlineMs = kDeadlineMs);

// The selection strip names this character (its code chip, elided or not).
bool selectionShows(ViewerBase* viewer, uint codePoint);

// Opens the glyph inspector on the selected character and scrolls its page so that the glyph canvas
// is in view; false with the reason when nothing is selected or the page has no canvas.
bool inspectSelection(ViewerBase* viewer, QString* error, int deadlineMs = kDeadlineMs);

} // namespace pagedriver

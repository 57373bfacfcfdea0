// The date texts of both date dialogs: the user's short date, the time only when it is not
// midnight, read back by the same conventions. Qt Core only, so that the command line and the
// fuzzing targets read dates as the dialogs do.
#pragma once

#include <optional>
#include <QDateTime>
#include <QString>

// The text of a date in an edit field: the user's short date (with a four-digit year), and
// the time of day when it is not 00:00:00.
QString DateEditText(const QDateTime& value);
// Reads a typed date: the user's short date, with or without the time of day (with or without
// seconds, blanks after the dots optional), a two-digit year meaning 20xx, or ISO yyyy-MM-dd
// with an optional time. Nothing for a text that is none of these.
std::optional<QDateTime> ParseDateEditText(const QString& strText);

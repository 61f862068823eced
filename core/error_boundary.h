#pragma once
// No error ends the program and none crosses the event loop: every slot, timer, socket and action handler runs
// its work through P_Guard, which shows an escaping error through the message functions and goes on.

#include <QString>
#include <functional>

// Runs the work; an error it raises is shown, with the context (the handler's name) on its first line when given;
// a database error in the user's words (core/storage/database_error_text.h).
// Returns whether the work ran to its end.
bool P_Guard(const std::function<void()>& xcWork, const QString& xcContext = QString());

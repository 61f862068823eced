#pragma once
// What the user reads for a failing call of the SQLite engine. A database that another program holds locked, a full
// disk and a database that cannot be written are said in plain words of the language file; the engine's own text
// goes to the log. Any other failure shows the engine's text, as it is the only cause known.

#include <QString>

// The words for the engine's result code (extended codes count by their primary code), with its own text for the
// log; the engine's text itself for another code, or while no language is loaded.
QString F_Database_Error_Text(int xcCode, const QString& xcEngine_Text);

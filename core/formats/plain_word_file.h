#pragma once
// A language file read in one streaming pass, with no document built: the word lines ("sN=text", in file order,
// words of empty text left out) that the document reader gives for a plain file. A plain file holds the XML
// declaration, the root "A" whose "Velnor_Data" names the data (letter case aside), and in it one content element
// with one element of text per word (comments may stand between the words). Any other file gives nothing, and the
// document reader reads it and tells what is wrong, as it always has: an error anywhere, a document type, entities
// it declares, processing instructions, CDATA, comments before the root or inside a word, elements inside a word, a
// text of spaces alone, anything in the root beside the content element.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

std::optional<QStringList> F_Plain_Word_Lines(const QByteArray& xcContent, const QString& xcData_Name);

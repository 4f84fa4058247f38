// Reading RTF into a QTextDocument, leniently: documents without a header group, with
// unbalanced braces or unknown control words load as well as they can.
#pragma once

#include <QString>
#include <string_view>

class QTextDocument;

namespace velmorix::richtext {

// Replaces the document's content with the RTF text: groups, bold, italic, underline, font
// sizes, fonts of the font table, colours of the colour table, \par, \line, \tab, \'hh in
// the document's code page, \uN with its fallback; ignorable destinations, pictures and
// unknown control words are skipped. The \par that ends the last paragraph leaves no empty
// paragraph behind it. Text without any backslash or brace is plain text, a paragraph a
// line. The document's default font stays; loading is not an undoable edit. Never fails and
// never hangs: any bytes give some document, read in one pass.
void ReadRtf(std::string_view rtf, QTextDocument& document);

// The document's characters without formatting: CR LF between paragraphs and for each line
// break, nothing added after the last paragraph.
QString PlainText(const QTextDocument& document);

}  // namespace velmorix::richtext

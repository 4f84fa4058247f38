// Turns a text table into a C++ header of string constants.
//
// Usage: velmorix-embed-table INPUT.txt OUTPUT.h IDENTIFIER
//
// The input is UTF-8. Lines starting with '#' and blank lines are skipped; every other
// line is one record whose fields are separated by TAB characters. All records must have
// the same number of fields and no field may be empty or carry blanks at either end.
// The header defines velmorix::content::IDENTIFIER as a constexpr array of records.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::string::size_type start = 0;
  while (true) {
    const auto tab = line.find('\t', start);
    fields.push_back(
        line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) {
      return fields;
    }
    start = tab + 1;
  }
}

// Octal escapes never swallow the characters that follow them, unlike hex escapes.
std::string CppLiteral(const std::string& text) {
  std::string out = "\"";
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\%03o", c);
      out += buffer;
    }
  }
  out += '"';
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: velmorix-embed-table INPUT.txt OUTPUT.h IDENTIFIER\n";
    return 2;
  }
  const std::string input = argv[1];
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::cerr << input << ": cannot open\n";
    return 1;
  }

  std::vector<std::vector<std::string>> records;
  std::string line;
  int lineNumber = 0;
  bool failed = false;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (line.empty() || line.front() == '#') {
      continue;
    }
    auto fields = SplitTabs(line);
    const auto where = input + ":" + std::to_string(lineNumber) + ": ";
    if (!records.empty() && fields.size() != records.front().size()) {
      std::cerr << where << "expected " << records.front().size() << " fields, found "
                << fields.size() << "\n";
      failed = true;
    }
    for (const auto& field : fields) {
      if (field.empty()) {
        std::cerr << where << "empty field\n";
        failed = true;
      } else if (field.front() == ' ' || field.back() == ' ') {
        std::cerr << where << "field with a blank at its start or end\n";
        failed = true;
      }
    }
    records.push_back(std::move(fields));
  }
  if (records.empty()) {
    std::cerr << input << ": no records\n";
    failed = true;
  }
  if (failed) {
    return 1;
  }

  std::ostringstream header;
  header << "// Generated from " << input << " by velmorix-embed-table; do not edit.\n"
         << "#pragma once\n#include <array>\n#include <string_view>\n\n"
         << "namespace velmorix::content {\n\n"
         << "inline constexpr std::array<std::array<std::string_view, " << records.front().size()
         << ">, " << records.size() << "> " << argv[3] << " = {{\n";
  for (const auto& record : records) {
    header << "    {{";
    for (std::size_t i = 0; i < record.size(); ++i) {
      header << (i ? ", " : "") << CppLiteral(record[i]);
    }
    header << "}},\n";
  }
  header << "}};\n\n}  // namespace velmorix::content\n";

  std::ofstream out(argv[2], std::ios::binary);
  out << header.str();
  if (!out) {
    std::cerr << argv[2] << ": cannot write\n";
    return 1;
  }
  return 0;
}

/*
 * Builds a suggested path from a person's name, asks a FileChooser for a path and a type, then
 * settles which SaveType the path is, adding an ending when none matches; QtFileChooser answers
 * with the desktop's save dialog.
 */
#include "ui/platform/file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <algorithm>

namespace velmorix::ui {

std::optional<SavePlace> ChooseSavePlace(FileChooser& files, QWidget* owner, const QString& title,
                                         const QString& personName, const QString& what,
                                         const std::vector<SaveType>& types) {
  // Slashes become dashes and NUL characters are removed, so "A/B" suggests the single file name
  // "A-B".
  QString name = personName.trimmed();
  name.replace(QLatin1Char('/'), QLatin1Char('-'));
  name.remove(QChar(u'\0'));
  QStringList offered;
  for (const SaveType& type : types) {
    offered.append(type.name);
  }
  // The first type and its first ending are read without a check, so types and that type's endings
  // must not be empty.
  const QString suggested =
      QDir::home().filePath((name.isEmpty() ? what : name + QStringLiteral(" - ") + what) +
                            types.front().endings.front());
  const std::optional<FileChooser::Choice> choice =
      files.ChooseSaveFile(owner, title, suggested, offered);
  if (!choice) {
    return std::nullopt;
  }
  // An ending already typed wins over the type picked in the dialog: "chart.PDF" counts as the
  // type whose ending is .pdf, whichever type was chosen.
  for (qsizetype t = 0; t < offered.size(); ++t) {
    for (const QString& ending : types[static_cast<std::size_t>(t)].endings) {
      if (choice->path.endsWith(ending, Qt::CaseInsensitive)) {
        return SavePlace{choice->path, t};
      }
    }
  }
  // A reported type that is not among those offered falls back to the first.
  const qsizetype chosen = std::max<qsizetype>(offered.indexOf(choice->type), 0);
  return SavePlace{choice->path + types[static_cast<std::size_t>(chosen)].endings.front(), chosen};
}

std::optional<FileChooser::Choice> QtFileChooser::ChooseSaveFile(QWidget* owner,
                                                                 const QString& title,
                                                                 const QString& suggestedPath,
                                                                 const QStringList& types) {
  QString type = types.value(0);
  const QString path = QFileDialog::getSaveFileName(owner, title, suggestedPath,
                                                    types.join(QStringLiteral(";;")), &type);
  if (path.isEmpty()) {
    return std::nullopt;
  }
  return Choice{path, type};
}

}  // namespace velmorix::ui

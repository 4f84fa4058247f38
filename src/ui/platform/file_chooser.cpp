#include "ui/platform/file_chooser.h"

#include <QFileDialog>

namespace velmorix::ui {

QString FileNameFor(const QString& personName, const QString& what) {
  QString name = personName.trimmed();
  name.replace(QLatin1Char('/'), QLatin1Char('-'));
  name.remove(QChar(u'\0'));
  return name.isEmpty() ? what : name + QStringLiteral(" - ") + what;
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

#include "ui/platform/file_chooser.h"

#include <QFileDialog>

namespace velmorix::ui {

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

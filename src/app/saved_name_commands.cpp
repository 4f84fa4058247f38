#include "app/saved_name_commands.h"

#include "app/frmSelectName.h"
#include "ui/main/frmMain.h"

namespace velmorix::app {

void SaveCurrentName(SavedNames& names, ui::frmMain& window) {
  window.CalculateChart();
  const chart::BirthDetails d = window.Details();
  names.SaveCurrent({QString::fromStdString(d.Name), QString::fromStdString(d.DayText),
                     QString::fromStdString(d.YearText), QString::fromStdString(d.TimeText),
                     d.MonthIndex, d.Latitude, d.ZoneOffset, d.LmtCorrection,
                     window.Result().InputsValid});
  window.SetSaveEnabled(names.SaveAllowed());
  window.FocusName();
}

frmSelectName* SelectSavedName(SavedNames& names, ui::frmMain& window) {
  auto* picker = new frmSelectName(names, &window);
  QObject::connect(picker, &QDialog::finished, &window, [&names, picker, &window] {
    window.FocusName();
    if (picker->OK) {
      const PersonFields f = names.SelectionFields();
      window.FillInputs(f.name, f.day, f.month, f.year, f.time, f.latitude, f.zoneOffset,
                        f.lmtCorrection);
    }
  });
  picker->open();
  return picker;
}

}  // namespace velmorix::app

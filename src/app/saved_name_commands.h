// The main window's "Save" and "Select": saved people between the window and the store.
#pragma once

#include "app/saved_names.h"

namespace velmorix::ui {
class frmMain;
class MessageBoxes;
}  // namespace velmorix::ui

namespace velmorix::app {

class frmSelectName;

// Calculates, then stores the person of the window under their name, with the place of
// birth that the window shows, when the name and the details allow it; a store that cannot
// be written is reported. "Save" stops at the most names the store keeps.
void SaveCurrentName(SavedNames& names, ui::frmMain& window, ui::MessageBoxes& messages);

// Opens the picker over the window; a person chosen with "&Ok" is put back into the window
// and calculated, and their place of birth shown again. Returns the picker, which deletes itself
// when closed.
frmSelectName* SelectSavedName(SavedNames& names, ui::frmMain& window, ui::MessageBoxes& messages);

}  // namespace velmorix::app

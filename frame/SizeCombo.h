#pragma once
// The size combo box (command 37786): nine letter sizes. Every copy of it,
// on the main toolbar and on user toolbars, is a separate button; the first
// one found is the one that is read.
#include "platform/ui/CMFCToolBarComboBoxButton.h"

#include <optional>

// Which entry list a new size combo box gets.
enum class SizeComboList {
    MainToolBar,     // "10" ... "50", "+60", with "50" selected
    CustomizeDialog, // "10" ... "50", "60", with "30" selected
};

inline constexpr int kSizeComboWidth = 50;

// A new size combo box with the entries and the selection of list.
CMFCToolBarComboBoxButton MakeSizeCombo(SizeComboList list);

// The first size combo box on any toolbar, or null when the user has removed
// it from every toolbar.
CMFCToolBarComboBoxButton* FindSizeComboButton();

// Selects index in every size combo box; other buttons with the command are
// passed over.
void SelectSizeComboButtons(int index);

// The selected index of the first size combo box, or none when there is no
// size combo box or it has no selection: the reader then keeps its current
// size.
std::optional<int> SelectedSizeIndex();

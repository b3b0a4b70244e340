#pragma once

// What screen readers hear of a combo box. On Linux Qt names a combo box after its current
// text, so "Language" is read as "English" and a picker of people as the person chosen: the
// name says what the box is for only when it is the box's accessible name. This interface
// names a combo box by its accessible name (its current text when it has none) and is
// otherwise the combo box Qt describes: its value, its list and its name field as
// children, and the action that opens the list.

// Makes every combo box of the application, made before or after, use the interface. Safe
// to call more than once.
void UseNamedComboBoxes();

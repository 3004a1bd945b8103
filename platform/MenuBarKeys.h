#pragma once
// The menu bar from the keyboard: Alt pressed and released alone highlights its first item,
// the arrow keys move along it, Enter or Down opens a menu or triggers an item, Esc gives
// the focus back; F10 opens its first menu. The items' texts carry no mnemonics.
class QMenuBar;

void EnableMenuBarKeys(QMenuBar *bar);

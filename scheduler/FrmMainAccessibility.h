#pragma once

class FrmMain;

// Names and descriptions that screen readers speak for the main window's
// controls. Called once, from the window's constructor, after the layout.
void describeFrmMainForAccessibility(FrmMain &form);

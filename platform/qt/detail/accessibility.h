#pragma once

// How the window and its controls present themselves to assistive technology beyond Qt's
// defaults: forms are windows, read-only text views expose their text but no editing, and the
// error box is a modal alert carrying its whole message.

void InstallAccessibility();

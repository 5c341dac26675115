#pragma once

// Qt's own texts (context menus, the parser's help, the standard buttons) in German, like the
// program's, whatever the locale; from Qt's translation files where they are installed. Returns
// false when they are missing: then Qt speaks English and nothing else changes.
bool qtAufDeutsch();

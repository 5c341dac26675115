#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The program's own interfaces for assistive technology, for the objects that have one: the
// duration field, the message and the inner parts of the list; null for any other object.
QAccessibleInterface* zugangsfabrik(const QString& klasse, QObject* o);

#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

// Guards the making of the application object. When Qt finds no display to
// open windows on (no graphical session, a display that refuses the
// connection, no usable platform plugin), it ends the program with an
// English text and an abort. While a guard lives, that end is a Portuguese
// message on standard error and an exit with StatusWithoutDisplay instead;
// Qt's other messages of that moment are held back and, should the
// application object be made after all, passed on when the guard ends.
class DisplayStartGuard
{
public:
    static constexpr int StatusWithoutDisplay = 1;

    DisplayStartGuard();
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard &) = delete;
    DisplayStartGuard &operator=(const DisplayStartGuard &) = delete;

private:
    // What the program says when it cannot open a window: the display
    // named by `display` (the DISPLAY variable; empty when unset).
    static QByteArray message(const QByteArray &display);

    struct Held
    {
        QtMsgType type;
        QByteArray category;
        QString text;
    };
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);

    static inline QtMessageHandler s_previous = nullptr;
    static inline QList<Held> s_held;
};

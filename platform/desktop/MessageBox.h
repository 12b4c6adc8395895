#pragma once

#include <QSize>
#include <QString>

class QWidget;

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Question };
enum class MsgResult { Ok, Yes, No };

struct MsgBoxRequest {
    QString text;
    QString title;  // empty: the application's title
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    MsgResult defaultButton = MsgResult::Ok;
};

// Modal message box. Timers keep ticking while it is open (it runs a nested
// event loop), so callers must expect re-entrant ticks.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual MsgResult show(const MsgBoxRequest &request) = 0;
    // Called well before a box is due, so that showing it later is quick.
    virtual void prepare() { }
};

class QtMessageBox : public MessageBoxService {
public:
    MsgResult show(const MsgBoxRequest &request) override;
    void prepare() override;

private:
    bool prepared_ = false;
};

inline const QString kAppTitle = QStringLiteral("Orvik Task Scheduler");
// The program's icon: the main window's, and every message box's whichever
// window opened it.
inline const QString kAppIconFile = QStringLiteral(":/assets/orvik.rgba");
inline constexpr QSize kAppIconSize {128, 128};

// The Yes/No question every confirmation of the program uses.
MsgBoxRequest confirmation(const QString &text, const QString &title);
// An "Error" box. A long path quoted in `description` is shortened in its
// middle, so that the box fits on the screen and the reason after it shows.
MsgBoxRequest errorBox(const QString &description);

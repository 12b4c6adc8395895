/*
 * Shows a modal QMessageBox over the active window for a MsgBoxRequest, and builds the two common
 * requests: a Yes/No question that defaults to No, and an Ok-only box titled Error.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

MsgResult QtMessageBox::show(const MsgBoxRequest &request)
{
    QMessageBox box(QApplication::activeWindow());
    // An empty title falls back to kAppTitle.
    box.setWindowTitle(request.title.isEmpty() ? kAppTitle : request.title);
    box.setText(request.text);
    box.setIcon(request.icon == MsgIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon);
    if (request.buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(request.defaultButton == MsgResult::Yes ? QMessageBox::Yes
                                                                      : QMessageBox::No);
        // A Yes/No box has exactly two answers; Esc and the close button mean No.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int answer = box.exec();
    // An Ok box answers Ok whatever exec returned, so closing it by any means reads as Ok; in a
    // Yes/No box every answer but Yes reads as No.
    if (request.buttons == MsgButtons::Ok)
        return MsgResult::Ok;
    return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

MsgBoxRequest confirmation(const QString &text, const QString &title)
{
    return {text, title, MsgButtons::YesNo, MsgIcon::Question, MsgResult::No};
}

MsgBoxRequest errorBox(const QString &description)
{
    return {description, QStringLiteral("Error"), MsgButtons::Ok, MsgIcon::None, MsgResult::Ok};
}

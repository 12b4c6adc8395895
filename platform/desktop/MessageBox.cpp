#include "MessageBox.h"

#include "WindowIcon.h"
#include "WindowManagerHints.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>

namespace {

// Qt draws its question mark from a 32 px bitmap that goes soft on a screen
// that scales; this one is drawn at the pixel ratio of the box's screen.
QPixmap questionMark(int size, qreal ratio)
{
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF disc(1, 1, size - 2, size - 2);
    QLinearGradient fill(disc.topLeft(), disc.bottomLeft());
    fill.setColorAt(0, QColor(96, 150, 226));
    fill.setColorAt(1, QColor(28, 84, 176));
    painter.setPen(QPen(QColor(22, 66, 140), 1));
    painter.setBrush(fill);
    painter.drawEllipse(disc);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(qRound(size * 0.72));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(disc, Qt::AlignCenter, QStringLiteral("?"));
    return pixmap;
}

// What a box needs beside its text: above and below, the title bar and the
// frame the window manager adds, the margins and the buttons; beside it, the
// margins and the icon's column.
constexpr int kBesideTextHeightPx = 200;
constexpr int kBesideTextWidthPx = 100;
// The window manager's border on both sides, at most.
constexpr int kFrameWidthPx = 24;

QRect availableArea(const QWidget &box)
{
    const QWidget *parent = box.parentWidget();
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Qt sizes a box by its text and title up to the whole width of a small
// screen, the window manager's frame not counted: kept inside it, frame and all.
class ScreenBoundBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // Every size Qt gives the box arrives as a resize; nothing else needs a look.
    void resizeEvent(QResizeEvent *event) override
    {
        QMessageBox::resizeEvent(event);
        const int widest = availableArea(*this).width() - kFrameWidthPx;
        if (width() > widest && widest > 0)
            setFixedWidth(widest);
    }
};

// A text taller than the screen would push the buttons out of reach (the
// box grows with its label, and a long unbroken word only wraps anywhere):
// such a text is shown in a read-only view that scrolls, sized to leave the
// buttons on screen.
void scrollTextTallerThanTheScreen(QMessageBox &box, const QString &text)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!label || !grid)
        return;
    const QRect area = availableArea(box);
    // The widest box Qt makes on this screen.
    const int widest = area.width() <= 1024 ? area.width() : qMin(area.width() - 480, 1000);
    const int width = qMax(widest - kBesideTextWidthPx, 100);
    const QFontMetrics metrics(label->font());
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1 << 24),
                                              Qt::TextWrapAnywhere | Qt::TextExpandTabs, text);
    const int room = area.height() - kBesideTextHeightPx;
    if (needed.height() <= room)
        return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    auto *view = new QPlainTextEdit(&box);
    view->setObjectName(QStringLiteral("messageText"));
    view->setReadOnly(true);
    // A caret the keys move, so that keyboard and screen-reader users can
    // read on through the text.
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setPlainText(text);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setAccessibleName(box.windowTitle());
    view->setMinimumSize(qMin(needed.width(), width), qMax(room, 100));
    label->hide();
    grid->addWidget(view, row, column, rows, columns);
}

}  // namespace

MsgResult QtMessageBox::show(const MsgBoxRequest &request)
{
    ScreenBoundBox box(QApplication::activeWindow());
    box.setWindowTitle(request.title.isEmpty() ? kAppTitle : request.title);
    // The text is shown as typed: a message that starts with a tag is no markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(request.text);
    box.setWindowIcon(rawPictureIcon(kAppIconFile, kAppIconSize));
    if (request.icon == MsgIcon::Question) {
        // The size Qt's bitmap has always had on screen.
        const int size = qMin(box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box), 32);
        box.setIconPixmap(questionMark(size, box.devicePixelRatio()));
    }
    if (request.buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(request.defaultButton == MsgResult::Yes ? QMessageBox::Yes : QMessageBox::No);
        // A Yes/No box has exactly two answers; Esc and the close button mean No.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // Plain captions, as on every other confirmation of the desktop; only the
    // box itself carries the question mark.
    for (QAbstractButton *button : box.buttons())
        button->setIcon(QIcon());
    // A box of fixed size that the user may move aside or close, nothing else.
    wmhints::allowOnly(&box, wmhints::Move | wmhints::Close, true);
    // A short text makes a narrow box whose title the window manager cuts
    // off; keep the box wide enough for the whole title.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const int titleWidth = qMin(QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) + 120,
                                    availableArea(box).width() - kBesideTextWidthPx);
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    scrollTextTallerThanTheScreen(box, request.text);
    const int answer = box.exec();
    if (request.buttons == MsgButtons::Ok)
        return MsgResult::Ok;
    return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

void QtMessageBox::prepare()
{
    if (prepared_)
        return;
    prepared_ = true;
    // The first box of a run loads its style, icons and fonts: about 10 ms
    // that would otherwise make a due message late.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No);
    box.setText(kAppTitle);
    box.ensurePolished();
    box.adjustSize();
}

MsgBoxRequest confirmation(const QString &text, const QString &title)
{
    return {text, title, MsgButtons::YesNo, MsgIcon::Question, MsgResult::No};
}

namespace {

// Characters kept on each side of the cut: a path's start and its file name
// stay readable, and the line stays narrower than any screen.
constexpr qsizetype kQuotedKept = 48;

// The error texts quote one path, from the first double quote to the last
// (a path may hold quotes of its own).
QString elideQuotedPath(const QString &text)
{
    const qsizetype open = text.indexOf(u'"');
    const qsizetype close = text.lastIndexOf(u'"');
    if (open < 0 || close - open - 1 <= 2 * kQuotedKept + 1)
        return text;
    const QString path = text.mid(open + 1, close - open - 1);
    return text.left(open + 1) + path.left(kQuotedKept) + QChar(0x2026) + path.right(kQuotedKept)
            + text.mid(close);
}

}  // namespace

MsgBoxRequest errorBox(const QString &description)
{
    //: Title of the box that reports why a program could not be started or picked.
    return {elideQuotedPath(description), QCoreApplication::translate("MessageBox", "Error"), MsgButtons::Ok,
            MsgIcon::None, MsgResult::Ok};
}

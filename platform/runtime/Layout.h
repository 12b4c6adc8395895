#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

enum class ControlKind {
    Label,
    TextBox,
    MultiLineTextBox,
    PushButton,
    OptionButton,
    Frame,
    SpinButton,
    PictureBox,    // a fixed box that shows one picture
    WrappedLabel,  // a fixed-size label whose plain text wraps inside its box
    Custom,        // made by the window's own factory, given to LayoutBuilder
};

// One row of a window's layout table. Positions are twips from the
// container's top-left corner; a tab index of -1 means the control takes no
// place in the tab order. Rows are listed from the top of the drawing order down.
struct ControlSpec {
    QString name;
    ControlKind kind;
    QString container;  // "" for the window's client area
    QString caption;
    double left, top, width, height;
    int tabIndex;
};

// Builds a window's controls from its layout table and keeps them by name.
class LayoutBuilder {
public:
    // Makes a control of kind Custom for its row, under `parent`.
    using CustomFactory = std::function<QWidget *(const ControlSpec &spec, QWidget *parent)>;

    LayoutBuilder(QWidget *client, const QList<ControlSpec> &table, const CustomFactory &custom = {});
    // The captions are shown translated in `translationContext`, where the
    // table marks them with QT_TRANSLATE_NOOP; what a text box or a custom
    // control starts with is shown as written.
    LayoutBuilder(QWidget *client, const char *translationContext, const QList<ControlSpec> &table,
                  const CustomFactory &custom = {});

    // The control of that name and type; a name the table lacks, or a
    // control of another type, stops the program at once.
    template <class T>
    T *get(const QString &name) const
    {
        auto *control = qobject_cast<T *>(controls_.value(name));
        if (!control)
            missingControl(name, T::staticMetaObject.className());
        return control;
    }
    const QHash<QString, QWidget *> &controls() const { return controls_; }

private:
    void build(QWidget *client, const QList<ControlSpec> &table, const CustomFactory &custom);
    void createControls(QWidget *client, const QList<ControlSpec> &table, const CustomFactory &custom);
    [[noreturn]] static void missingControl(const QString &name, const char *type);

    QHash<QString, QWidget *> controls_;
};

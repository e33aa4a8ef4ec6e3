#pragma once

#include <QFont>
#include <QList>
#include <QMenu>

#include <functional>

class QAction;
class QMainWindow;

// View: larger and smaller text for the sentences and the feedback, and dark
// colours; both remembered. The menu stands before Help.
class ViewMenu final : public QMenu {
    Q_OBJECT

public:
    // `sized` grow and shrink with the text; `recoloured` is told when the
    // colours changed, so that the feedback is marked for them again.
    ViewMenu(QMainWindow& window, QList<QWidget*> sized, std::function<void()> recoloured);

private:
    void changeEvent(QEvent* event) override;
    void retranslate();
    void stepText(int by);
    void showTextSize();
    void chooseDark(bool dark);

    struct Sized {
        QWidget* widget;
        QFont design;
        int minimumHeight;
    };
    QList<Sized> sized_;
    std::function<void()> recoloured_;
    int steps_ = 0;
    QAction* larger_;
    QAction* smaller_;
    QAction* normal_;
    QAction* dark_;
};

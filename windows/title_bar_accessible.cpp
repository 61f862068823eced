#include "windows/title_bar_accessible.h"

#include "core/error_boundary.h"
#include "core/words.h"
#include "windows/title_bar.h"
#include "windows/title_bar_button.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// One painted button of the bar, by its place in the bar's button collection.
class TvnTitleBar_Button_Accessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TvnTitleBar_Button_Accessible(TvnTitleBar* xcBar, int xcIndex) : fBar(xcBar), fIndex(xcIndex) {}

    void* interface_cast(QAccessible::InterfaceType xcType) override
    {
        return xcType == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    bool isValid() const override { return fBar && fIndex < fBar->Buttons().Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return fBar ? fBar->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(fBar.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::PushButton; }

    QString text(QAccessible::Text xcText) const override
    {
        if (xcText != QAccessible::Name || !isValid()) {
            return QString();
        }
        const TvnTitleBar_Button* button = fBar->Buttons().Items(fIndex);
        switch (button->ButtonType()) {
        case TEnum_TitleBar_Button_Type::tbt_Max:
            // The picture stays the maximise look; the name says what a press does.
            return fBar->window()->isMaximized() ? QCoreApplication::translate("QMdiSubWindow", "Restore")
                                              : QCoreApplication::translate("QMdiSubWindow", "Maximize");
        case TEnum_TitleBar_Button_Type::tbt_Min: return QCoreApplication::translate("QMdiSubWindow", "Minimize");
        case TEnum_TitleBar_Button_Type::tbt_Close: {
            const QString word = F_Word(QStringLiteral("WD1070"));
            return word.isEmpty() ? QCoreApplication::translate("QMdiSubWindow", "Close") : word;
        }
        }
        return QString();
    }

    QRect rect() const override
    {
        if (!isValid()) {
            return QRect();
        }
        const QRect place = fBar->F_Button_Rects().value(fIndex);
        return place.isNull() ? QRect() : QRect(fBar->mapToGlobal(place.topLeft()), place.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid() || fBar->F_Button_Rects().value(fIndex).isNull() || !fBar->isVisible()) {
            state.invisible = true;
        }
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& xcAction_Name) override
    {
        if (xcAction_Name == pressAction() && isValid()) {
            TvnTitleBar_Button* button = fBar->Buttons().Items(fIndex);
            P_Guard([button] { button->DoClick(); }, QStringLiteral("TvnTitleBar"));
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TvnTitleBar> fBar;
    int fIndex;
};

QAccessibleInterface* F_Title_Bar_Accessible(const QString&, QObject* xcObject)
{
    auto* bar = qobject_cast<TvnTitleBar*>(xcObject);
    return bar ? new TvnTitleBar_Accessible(bar) : nullptr;
}

}  // namespace

TvnTitleBar_Accessible::TvnTitleBar_Accessible(TvnTitleBar* xcBar) : QAccessibleWidget(xcBar, QAccessible::TitleBar)
{
}

TvnTitleBar_Accessible::~TvnTitleBar_Accessible()
{
    for (QAccessibleInterface* button : fButtons) {
        if (button) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(button));
        }
    }
}

TvnTitleBar* TvnTitleBar_Accessible::F_Bar() const
{
    return static_cast<TvnTitleBar*>(widget());
}

QString TvnTitleBar_Accessible::text(QAccessible::Text xcText) const
{
    if (xcText == QAccessible::Name && F_Bar()->accessibleName().isEmpty()) {
        return F_Bar()->Caption();
    }
    return QAccessibleWidget::text(xcText);
}

int TvnTitleBar_Accessible::childCount() const
{
    return QAccessibleWidget::childCount() + F_Bar()->Buttons().Count();
}

QAccessibleInterface* TvnTitleBar_Accessible::child(int xcIndex) const
{
    const int widgets = QAccessibleWidget::childCount();
    if (xcIndex < widgets) {
        return QAccessibleWidget::child(xcIndex);
    }
    const int button = xcIndex - widgets;
    if (button < 0 || button >= F_Bar()->Buttons().Count()) {
        return nullptr;
    }
    if (fButtons.size() <= static_cast<size_t>(button)) {
        fButtons.resize(static_cast<size_t>(button) + 1, nullptr);
    }
    QAccessibleInterface*& made = fButtons[static_cast<size_t>(button)];
    if (!made) {
        made = new TvnTitleBar_Button_Accessible(F_Bar(), button);
        QAccessible::registerAccessibleInterface(made);
    }
    return made;
}

int TvnTitleBar_Accessible::indexOfChild(const QAccessibleInterface* xcChild) const
{
    for (size_t index = 0; index < fButtons.size(); ++index) {
        if (fButtons[index] == xcChild) {
            return QAccessibleWidget::childCount() + static_cast<int>(index);
        }
    }
    return QAccessibleWidget::indexOfChild(xcChild);
}

QAccessibleInterface* TvnTitleBar_Accessible::childAt(int xcX, int xcY) const
{
    const QPoint local = F_Bar()->mapFromGlobal(QPoint(xcX, xcY));
    const QVector<QRect> places = F_Bar()->F_Button_Rects();
    for (int index = 0; index < places.size(); ++index) {
        if (places.at(index).contains(local)) {
            return child(QAccessibleWidget::childCount() + index);
        }
    }
    return QAccessibleWidget::childAt(xcX, xcY);
}

void P_Install_Title_Bar_Accessible()
{
    static const bool is_Installed = [] {
        QAccessible::installFactory(&F_Title_Bar_Accessible);
        return true;
    }();
    (void)is_Installed;
}

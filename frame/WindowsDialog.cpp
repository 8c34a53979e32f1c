/*
 * Shows a modal dialog that lists the frame's document windows by title, for activating one or
 * closing several. Each list entry keeps a pointer to its window. SelectedWindows matches each
 * pointer against the frame's current child frames, so an entry whose window has closed in the
 * meantime is skipped.
 */
#include "frame/WindowsDialog.h"

#include "platform/ui/CMDIChildWndEx.h"
#include "platform/ui/CMDIFrameWndEx.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

void FillWindowList(QListWidget& list, CMDIFrameWndEx& frame)
{
    // The list is rebuilt from scratch each time, and the active window's entry becomes the
    // current one.
    list.clear();
    for (CMDIChildWndEx* child : frame.GetChildFrames()) {
        auto* item = new QListWidgetItem(child->windowTitle(), &list);
        // The window is stored as a QObject pointer in the user role and cast back in
        // SelectedWindows.
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<QObject*>(child)));
        if (child == frame.MDIGetActive())
            list.setCurrentItem(item);
    }
}

// The document windows behind the selected entries that still exist.
std::vector<CMDIChildWndEx*> SelectedWindows(const QListWidget& list, CMDIFrameWndEx& frame)
{
    std::vector<CMDIChildWndEx*> windows;
    const std::vector<CMDIChildWndEx*> open = frame.GetChildFrames();
    for (const QListWidgetItem* item : list.selectedItems()) {
        auto* child = dynamic_cast<CMDIChildWndEx*>(item->data(Qt::UserRole).value<QObject*>());
        // Only pointers that match a window still open are kept, in the order of the selection.
        if (std::ranges::find(open, child) != open.end())
            windows.push_back(child);
    }
    return windows;
}

} // namespace

void ShowWindowsDialog(CMDIFrameWndEx& frame)
{
    // The dialog is parented to the frame; the widgets created below become its children through
    // the layouts.
    QDialog dialog(&frame);
    dialog.setWindowTitle(QStringLiteral("Windows"));
    auto* list = new QListWidget;
    // Several entries can be selected at once, so more than one window can be closed in one step.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* activate = new QPushButton(QStringLiteral("&Activate"));
    auto* close = new QPushButton(QStringLiteral("&Close Window(s)"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    auto* column = new QVBoxLayout;
    column->addWidget(activate);
    column->addWidget(close);
    column->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(list, 1);
    row->addLayout(column);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(row);
    layout->addWidget(buttons);
    FillWindowList(*list, frame);

    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(activate, &QPushButton::clicked, &dialog, [&] {
        const std::vector<CMDIChildWndEx*> windows = SelectedWindows(*list, frame);
        // With no usable selection the dialog stays open; with several entries selected, the first
        // one is activated.
        if (!windows.empty()) {
            frame.MDIActivate(windows.front());
            dialog.accept();
        }
    });
    QObject::connect(close, &QPushButton::clicked, &dialog, [&] {
        // Each window asks about its own unsaved changes and may stay open.
        for (CMDIChildWndEx* window : SelectedWindows(*list, frame))
            window->close();
        // The list is refilled after closing, so windows that chose to stay open remain listed.
        FillWindowList(*list, frame);
    });
    // The lambdas capture the locals by reference, and these stay valid while exec runs.
    dialog.exec();
}

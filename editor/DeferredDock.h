#pragma once

#include <QDockWidget>

// A panel whose contents are made the first time it is shown or they are reached, so that
// a window does not build the panels it starts with hidden. The dock itself, with its
// title and object name, is there from the start for the window to lay out and restore;
// a panel that the window's restored state shows has its contents before it is laid out.
class TDeferredDock : public QDockWidget {
public:
    using QDockWidget::QDockWidget;

    void setVisible(bool visible) override;

protected:
    // Every member that reaches the contents calls this first. Making them changes
    // nothing a reader of the panel can tell, so readers may make them too.
    void Build() const;
    virtual void BuildContents() = 0;

private:
    bool FBuilt = false;
};

#pragma once

// The ribbon's pages as the hub turns them: the window's ribbon (above the
// hub) implements it and is handed to the hub when the window is built.
class IRibbonPages
{
public:
    enum Page { StartPage = 0, DrawPage, CraftPage, AdvPage, NestPage, DynamicsPage, PageCount };

    // Shows the page at p_index and hides the others.
    virtual void ShowToolBar(int p_index) = 0;

protected:
    ~IRibbonPages() = default;
};

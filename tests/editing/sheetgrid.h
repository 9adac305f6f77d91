#pragma once

#include "core/mainstate.h"
#include "core/platform.h"
#include "editing/sheetcontroller.h"
#include "grid/sheettablemodel.h"
#include "grid/textgrid.h"

#include <memory>

// The sheet grid as the main window sets it up: the grid over the state's sheet, the sheet's
// column rules and the controller that hands its events to the editing rules.
struct SheetGrid {
    std::unique_ptr<SheetTableModel> model;
    std::unique_ptr<TExtGrid> grid;
    std::unique_ptr<SheetController> controller;

    void open(MainState& s, Platform& platform, int height) {
        model = std::make_unique<SheetTableModel>(&s.sheet);
        grid = std::make_unique<TExtGrid>();
        grid->setObjectName("ExtGrid1");
        grid->setPlatform(&platform);
        grid->setSheetModel(model.get());
        applySheetColumnRules(*grid);
        controller = std::make_unique<SheetController>(s, grid.get(), nullptr);
        grid->resize(900, height);
        grid->show();
    }
};

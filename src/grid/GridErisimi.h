#pragma once

class QTableView;

// What assistive technology sees of a grid's table: the columns the grid shows, in display order, with their
// titles; hidden columns are not there. The table's name is its accessible name.

// Makes the view's accessible table that of a grid. Call it before the view is shown.
void GridErisimiKur(QTableView* gorunum);

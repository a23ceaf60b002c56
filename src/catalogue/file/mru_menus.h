#pragma once
// The drop-downs of recent and favourite collections on the ribbon.

class QMenu;
class TWindowServices;

// Fill `menu` again from the settings file each time it opens: another program of the suite may
// have changed the lists meanwhile.
void popMRUPopup(TWindowServices& window, QMenu* menu);
void popFavsPopup(TWindowServices& window, QMenu* menu);

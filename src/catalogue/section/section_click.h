#pragma once
// A click in the section tree: the shown section is written back, then the clicked one loaded.

class TWindowServices;

// The click itself: a quick-editor edit waiting is written to its entry first.
void SectionTreeClick(TWindowServices& window);
// The second half of a section click: the shown section written back, the selected one
// loaded. The caller has written any quick-editor edit.
void LoadSelectedSection(TWindowServices& window);

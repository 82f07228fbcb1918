#pragma once
// The short overview that chapter study shows for a section, keyed by the
// module option index (0, 2 to 6) and the section's position in the list
// (from 0). Null for a pair without an overview.
const char *sectionOverview(int module, int section);

#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <string>

class CTubeDocument;

// Every attribute of a document that an edit can change, one named value
// each: the document's flags and body length, each group's sort id and
// members, and each contour's flags, lists, edges and lead-in, so that two
// states compare attribute by attribute and a difference names what
// differs ("group {...}/child 0/layer").  Groups are named by their guid and
// contours by their place in their group, which a ".tbf" file keeps; numbers
// are written with six decimals.
struct DocumentRecord
{
    std::map<std::string, std::string> values;
};

// The record of the document as it is; it reads the groups and contours
// only, and leaves even the flat contour list as it was.
DocumentRecord RecordOf(const CTubeDocument &p_document);

// The record of the document written to a ".tbf" file in the folder and read
// back into a new document.  A failed save or load is a test failure.
DocumentRecord RecordAfterFileRoundTrip(CTubeDocument &p_document, const QString &p_folder);

// Success when both records hold the same attributes with the same values;
// else the attributes that differ, with both values.
::testing::AssertionResult SameDocument(const DocumentRecord &p_expected, const DocumentRecord &p_actual);

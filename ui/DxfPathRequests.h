#pragma once

class CParaItemWidget;

// Answers the "DXF File Path" buttons of a parameter page: a click runs the
// DXF preview dialog, starting in the folder of the path the button shows,
// and an accepted drawing becomes the item's value, reported by the page
// like any other edit.
void AnswerDxfPathRequests(CParaItemWidget &p_page);

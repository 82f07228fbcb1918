#pragma once
// What "原文" and "样张" of the operation drill window open for a set: the
// Word source text, the picture window of the table to rebuild, one of the
// built-in spreadsheet tables, or a sample picture window. A set is found by
// its module and section captions and the text of its selected set entry,
// compared exactly.
#include "platform/office_suite.h"

#include <QList>
#include <QString>

#include <span>

struct SourceTableCell {
    const char *address;  // lower-case column letter and row number: "a1", "g17"
    const char *text;
};

struct SourceTable {
    const char *name;
    std::span<const SourceTableCell> cells;  // column by column, each from the top down
};

// The eight tables.
const SourceTable &wageTable();
const SourceTable &applianceSalesTable();
const SourceTable &passMarkTable();
const SourceTable &basicPayTable();
const SourceTable &quarterSalesTable();
const SourceTable &bookSalesTable();
const SourceTable &payAndBonusTable();
const SourceTable &staffTable();

// The three paragraphs of the Word source, joined by line feeds.
QString wordSourceText();

QList<SourceCell> sourceCells(const SourceTable &table);

struct OperationSource {
    enum Kind { None, WordText, Picture, Table };
    Kind kind = None;
    const SourceTable *table = nullptr;  // for Table
};

OperationSource findOperationSource(const QString &module, const QString &section, const QString &entry);

// The number of the picture window that shows the set's sample (38 to 57); 0 when the set has none.
int findSampleWindow(const QString &module, const QString &section, const QString &entry);

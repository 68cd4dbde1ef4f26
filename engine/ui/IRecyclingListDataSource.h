#pragma once
// What a recycling list asks of the screen that owns its data.
namespace engine {

class RecyclingList;
class RecyclingCell;

class IRecyclingListDataSource {
  public:
    virtual ~IRecyclingListDataSource() = default;
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    // Height of the row at that index.
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    // A filled row for that index, normally from list.GetCellView(identifier, builder).
    virtual RecyclingCell* GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;
};

}  // namespace engine

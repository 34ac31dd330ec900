// Parameter maps: a rollup whose edit/spinner pairs are bound to values of
// an IParamArray, read and written by index. A user dialog handler receives
// the rollup's messages as well.
#pragma once

#include "host/custcont.h"

class ParameterBlock;

// Reads and writes parameter values by index.
class IParamArray {
public:
    virtual ~IParamArray() = default;
    virtual BOOL SetValue(int i, SceneTime t, float v) {
        (void)i;
        (void)t;
        (void)v;
        return FALSE;
    }
    virtual BOOL SetValue(int i, SceneTime t, int v) {
        (void)i;
        (void)t;
        (void)v;
        return FALSE;
    }
    virtual BOOL SetValue(int i, SceneTime t, Point3& v) {
        (void)i;
        (void)t;
        (void)v;
        return FALSE;
    }
    virtual BOOL GetValue(int i, SceneTime t, float& v, Interval& ivalid) {
        (void)i;
        (void)t;
        (void)v;
        (void)ivalid;
        return FALSE;
    }
    virtual BOOL GetValue(int i, SceneTime t, int& v, Interval& ivalid) {
        (void)i;
        (void)t;
        (void)v;
        (void)ivalid;
        return FALSE;
    }
    virtual BOOL GetValue(int i, SceneTime t, Point3& v, Interval& ivalid) {
        (void)i;
        (void)t;
        (void)v;
        (void)ivalid;
        return FALSE;
    }
    virtual ParameterBlock* GetParameterBlock() { return nullptr; }
};

// Units of a parameter; defaultDim is a plain number in scene units.
class ParameterUnits {
public:
    virtual ~ParameterUnits() = default;
    virtual float Convert(float value) { return value; }
    virtual float ConvertBack(float value) { return value; }
};
extern ParameterUnits* defaultDim;

// Control kinds of a parameter's user interface.
enum ParamControlKind { PARAM_SPINNER = 0, PARAM_POINT3 = 1 };

// Describes one parameter's controls. This form binds a Point3 value to
// three edit/spinner pairs (x, y, z).
class ParamUIDesc {
public:
    ParamUIDesc(int index, EditSpinnerType spinType, int idEdit0, int idSpin0, int idEdit1, int idSpin1, int idEdit2,
                int idSpin2, float lowLim, float highLim, float scale, ParameterUnits* dim = defaultDim)
        : index(index),
          ctrlType(PARAM_POINT3),
          spinType(spinType),
          ctrlIDs{idEdit0, idSpin0, idEdit1, idSpin1, idEdit2, idSpin2},
          count(6),
          lowLimit(lowLim),
          highLimit(highLim),
          scale(scale),
          dim(dim) {}
    // One edit/spinner pair bound to a float or int value.
    ParamUIDesc(int index, EditSpinnerType spinType, int idEdit, int idSpin, float lowLim, float highLim, float scale,
                ParameterUnits* dim = defaultDim)
        : index(index),
          ctrlType(PARAM_SPINNER),
          spinType(spinType),
          ctrlIDs{idEdit, idSpin, 0, 0, 0, 0},
          count(2),
          lowLimit(lowLim),
          highLimit(highLim),
          scale(scale),
          dim(dim) {}

    int index;
    ParamControlKind ctrlType;
    EditSpinnerType spinType;
    int ctrlIDs[6];
    int count;
    float lowLimit, highLimit, scale;
    ParameterUnits* dim;
};

class IParamMap;

class ParamMapHandler {
public:
    virtual ~ParamMapHandler() = default;
    virtual BOOL DlgProc(SceneTime t, IParamMap* map, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) = 0;
    virtual void DeleteThis() = 0;
};

class IParamMap {
public:
    virtual ~IParamMap() = default;
    // Rebinds the controls to another parameter array and shows its values.
    virtual void SetParameterBlock(IParamArray* pb) = 0;
    virtual IParamArray* GetParameterBlock() = 0;
    virtual void SetUserHandler(ParamMapHandler* proc = nullptr) = 0;
    virtual ParamMapHandler* GetUserHandler() = 0;
    virtual HWND GetHWnd() = 0;
    // Reads every value from the array into the controls.
    virtual void Invalidate() = 0;
};

IParamMap* CreateCPParamMap(ParamUIDesc* desc, int count, IParamArray* pa, Interface* ip, HINSTANCE hInst,
                            const char* dlgTemplate, const char* title, DWORD flags);
void DestroyCPParamMap(IParamMap* m);

// The exported calls of the error handler. No exception leaves them: running
// out of memory makes a call fail with its failure value.
#include "errorhub/error_store.h"
#include "errorhub/errorhub.h"

int FaultlogDLL_RegisterTowardsDll(const char* sourcePath) {
    try {
        ErrorStore::Instance().Register(sourcePath);
    } catch (...) {
        // The module becomes known with its first record.
    }
    return 1;
}

int FaultlogDLL_AddError(CErrorDescription* record) {
    try {
        ErrorStore::Instance().Add(record);
    } catch (...) {
        delete record;
        return 0;
    }
    return record != nullptr ? 1 : 0;
}

int FaultlogDLL_GetErrorsCount(const char* key, int mask) {
    try {
        return ErrorStore::Instance().Count(key, mask);
    } catch (...) {
        return 0;
    }
}

CErrorDescription* FaultlogDLL_GetError(const char* key, int mask) {
    try {
        return ErrorStore::Instance().Take(key, mask);
    } catch (...) {
        return nullptr;
    }
}

void FaultlogDLL_Test_Clear(void) {
    ErrorStore& store = ErrorStore::Instance();
    store.Clear();
    store.FailNthRecordAlloc(0);
}

int FaultlogDLL_Test_ListErrors(const CErrorDescription** records, int capacity) {
    return ErrorStore::Instance().List(records, capacity);
}

void FaultlogDLL_Test_FailNthRecordAlloc(int k) {
    ErrorStore::Instance().FailNthRecordAlloc(k);
}

#pragma once

#include <QThread>

class CVirtualMachine;

// The virtual machine's kernel thread: runs its kernel loop until the
// machine's stop flag is set.
class CVMKernelThread : public QThread
{
public:
    explicit CVMKernelThread(CVirtualMachine &p_machine);

protected:
    void run() override;

private:
    CVirtualMachine &m_machine;
};

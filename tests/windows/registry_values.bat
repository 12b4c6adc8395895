@echo off
rem The values the registry test reads, made with reg as an installer or an
rem administrator would make them. A value that fails to appear fails the test
rem that reads it. The text without its NUL, which reg cannot make, the test
rem stores itself.
set KEY=HKLM\SOFTWARE\Orvik Tests\Values
reg delete "%KEY%" /f >nul 2>&1
reg add "%KEY%" /v Text /t REG_SZ /d "C:\Tools\msinfo32.exe" /f >nul
reg add "%KEY%" /v Expand /t REG_EXPAND_SZ /d "%%SystemRoot%%\system32\msinfo32.exe" /f >nul
reg add "%KEY%" /v One /t REG_DWORD /d 1 /f >nul
reg add "%KEY%" /v ThreeHundred /t REG_DWORD /d 300 /f >nul
rem 0x0A0000FF: every byte counts
reg add "%KEY%" /v HighByte /t REG_DWORD /d 167772415 /f >nul
reg add "%KEY%" /v Empty /t REG_BINARY /f >nul
rem 1024 characters from sixteen, then one less (fits the buffer with its NUL) and one more.
set T=0123456789ABCDEF
set S=%T%%T%%T%%T%%T%%T%%T%%T%
set K=%S%%S%%S%%S%%S%%S%%S%%S%
reg add "%KEY%" /v Fits /t REG_SZ /d "%K:~1%" /f >nul
reg add "%KEY%" /v Large /t REG_SZ /d "%K%x" /f >nul
exit /b 0

# The Qt window: TFrmSudoku, the QPainter canvas, dialogs and printing.
# (Filled in with the window.)

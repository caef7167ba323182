<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddContourDlg</name>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Obround</source>
        <translation>腰圆</translation>
    </message>
    <message>
        <source>Elips</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Vgroove</source>
        <translation>V槽</translation>
    </message>
    <message>
        <source>ReleaseVgroove</source>
        <translation>释放V槽</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The contour could not be added: %1</source>
        <translation>无法添加轮廓：%1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>CAFStatusDlg</name>
    <message>
        <source>Jog Up</source>
        <translation>点动向上</translation>
    </message>
    <message>
        <source>Jog Down</source>
        <translation>点动向下</translation>
    </message>
    <message>
        <source>Focus Stop</source>
        <translation>调焦停止</translation>
    </message>
    <message>
        <source>Focus Go Origin</source>
        <translation>调焦回原点</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Write Prop</source>
        <translation>写入属性</translation>
    </message>
    <message>
        <source>Update Prop</source>
        <translation>更新属性</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>ECH properties were not written: the auto-focus head is not connected</source>
        <translation>ECH属性未写入：自动调焦头未连接</translation>
    </message>
    <message>
        <source>ECH property write OK</source>
        <translation>ECH属性写入成功</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Param Folder</source>
        <translation>参数文件夹</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>系统日志</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The system log cannot be opened: %1</source>
        <translation>无法打开系统日志：%1</translation>
    </message>
</context>
<context>
    <name>CArrayContourCmd</name>
    <message>
        <source>Graph Array</source>
        <translation>图形阵列</translation>
    </message>
</context>
<context>
    <name>CAttachLayerCmd</name>
    <message>
        <source>Set Layer</source>
        <translation>设置图层</translation>
    </message>
</context>
<context>
    <name>CBDirRotateCmd</name>
    <message>
        <source>Contour B-Axis Rotate</source>
        <translation>轮廓B轴旋转</translation>
    </message>
</context>
<context>
    <name>CBreakContourCmd</name>
    <message>
        <source>Contour Break</source>
        <translation>轮廓打断</translation>
    </message>
</context>
<context>
    <name>CCardPlaceWatch</name>
    <message>
        <source>its FIFO frame index is %1, was %2</source>
        <translation>FIFO帧序号为 %1，原为 %2</translation>
    </message>
    <message>
        <source>its homed axes are %1, were %2</source>
        <translation>已回原点的轴为 %1，原为 %2</translation>
    </message>
    <message>
        <source>%1 stands at %2, was at %3</source>
        <translation>%1 位于 %2，原位于 %3</translation>
    </message>
</context>
<context>
    <name>CClearColdPointCmd</name>
    <message>
        <source>Clear Cold Point</source>
        <translation>清除冷却点</translation>
    </message>
</context>
<context>
    <name>CClearGuideLineCmd</name>
    <message>
        <source>Clear Lead Line</source>
        <translation>清除引线</translation>
    </message>
</context>
<context>
    <name>CClearMicroLinkCmd</name>
    <message>
        <source>Clear Micro Link</source>
        <translation>清除微连</translation>
    </message>
</context>
<context>
    <name>CClearMotionBoundCmd</name>
    <message>
        <source>Clear Motion Bound</source>
        <translation>清除运动边界</translation>
    </message>
</context>
<context>
    <name>CCoatCancelHandler</name>
    <message>
        <source>Stop Coating...</source>
        <translation>停止缠绕……</translation>
    </message>
</context>
<context>
    <name>CColdPointCmd</name>
    <message>
        <source>Add Cold Point</source>
        <translation>添加冷却点</translation>
    </message>
</context>
<context>
    <name>CCombineContourCmd</name>
    <message>
        <source>Combine Contour</source>
        <translation>合并轮廓</translation>
    </message>
</context>
<context>
    <name>CCombineLinkContourCmd</name>
    <message>
        <source>Combine Link Contour</source>
        <translation>合并连接轮廓</translation>
    </message>
</context>
<context>
    <name>CContourEdgeGapCmd</name>
    <message>
        <source>Contour Edge Gap</source>
        <translation>轮廓边缘缺口</translation>
    </message>
</context>
<context>
    <name>CContourGapCmd</name>
    <message>
        <source>Contour Gap</source>
        <translation>轮廓缺口</translation>
    </message>
</context>
<context>
    <name>CContourReplacePtCmd</name>
    <message>
        <source>Replact Point</source>
        <translation>替换点</translation>
    </message>
</context>
<context>
    <name>CCustomPLCDlg</name>
    <message>
        <source>Insert After</source>
        <translation>在后面插入</translation>
    </message>
    <message>
        <source>Insert Before</source>
        <translation>在前面插入</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Step %1 has no registered action or lacks an editor of its parameters: nothing was saved. Delete or replace that step.</source>
        <translation>步骤 %1 没有已登记的动作或缺少参数编辑器：未保存任何内容。请删除或替换该步骤。</translation>
    </message>
    <message>
        <source>Save current changed settings?</source>
        <translation>保存当前修改的设置？</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Add To Main Menu Button</source>
        <translation>添加到主菜单按钮</translation>
    </message>
    <message>
        <source>Add Custom PLC</source>
        <translation>添加自定义PLC</translation>
    </message>
    <message>
        <source>Custom PLC%1</source>
        <translation>自定义PLC%1</translation>
    </message>
    <message>
        <source>Not the correct file type</source>
        <translation>文件类型不正确</translation>
    </message>
    <message>
        <source>System parameters import Failed</source>
        <translation>系统参数导入失败</translation>
    </message>
    <message>
        <source>System parameters import OK</source>
        <translation>系统参数导入成功</translation>
    </message>
    <message>
        <source>System parameters export OK</source>
        <translation>系统参数导出成功</translation>
    </message>
    <message>
        <source>System parameters export Failed</source>
        <translation>系统参数导出失败</translation>
    </message>
    <message>
        <source>Current changed parameters will be effective after software restart, restart the software now ?</source>
        <translation>修改的参数将在软件重启后生效，现在重启软件吗？</translation>
    </message>
    <message>
        <source>Fail to reboot!</source>
        <translation>重启失败！</translation>
    </message>
    <message>
        <source>There is no custom PLC group to hold steps: add a group first</source>
        <translation>没有可容纳步骤的自定义PLC组：请先添加一个组</translation>
    </message>
</context>
<context>
    <name>CCustomSortCmd</name>
    <message>
        <source>Pure Custom Sort</source>
        <translation>纯自定义排序</translation>
    </message>
    <message>
        <source>Custom Sort</source>
        <translation>自定义排序</translation>
    </message>
    <message>
        <source>Pure Custom Sort ID : %1</source>
        <translation>纯自定义排序号：%1</translation>
    </message>
</context>
<context>
    <name>CCutContourCmd</name>
    <message>
        <source>Cut Contour Command</source>
        <translation>切割轮廓命令</translation>
    </message>
</context>
<context>
    <name>CDxfPreviewDlg</name>
    <message>
        <source>Select Files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Graph files (*.dxf)</source>
        <translation>图形文件 (*.dxf)</translation>
    </message>
</context>
<context>
    <name>CECStatusDlg</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>U -</source>
        <translation>U -</translation>
    </message>
    <message>
        <source>U +</source>
        <translation>U +</translation>
    </message>
    <message>
        <source>U Origin</source>
        <translation>U回原点</translation>
    </message>
    <message>
        <source>V -</source>
        <translation>V -</translation>
    </message>
    <message>
        <source>V +</source>
        <translation>V +</translation>
    </message>
    <message>
        <source>V Origin</source>
        <translation>V回原点</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>EC ADD</source>
        <translation>EC地址</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>CEdgeSeekDlg</name>
    <message>
        <source>Clear Data</source>
        <translation>清除数据</translation>
    </message>
    <message>
        <source>Rotate Center (%1, %2)</source>
        <translation>旋转中心 (%1, %2)</translation>
    </message>
    <message>
        <source>No Valid Data</source>
        <translation>无有效数据</translation>
    </message>
</context>
<context>
    <name>CFileDialogFrame</name>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
</context>
<context>
    <name>CFlatSeekDlg</name>
    <message>
        <source>Please confirm the laser header is on the long side</source>
        <translation>请确认激光头在长边上方</translation>
    </message>
    <message>
        <source>Adv Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Start Adjust</source>
        <translation>开始调平</translation>
    </message>
    <message>
        <source>Multi-Pts Seek</source>
        <translation>多点寻找</translation>
    </message>
    <message>
        <source>Standard Seek</source>
        <translation>标准寻找</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CFlipTubeCmd</name>
    <message>
        <source>Flip Tube</source>
        <translation>翻转管材</translation>
    </message>
</context>
<context>
    <name>CFlyCutCmd</name>
    <message>
        <source>Fly Cut</source>
        <translation>飞切</translation>
    </message>
    <message>
        <source>Clean Fly Cut</source>
        <translation>清除飞切</translation>
    </message>
    <message>
        <source>Command Error: %1</source>
        <translation>命令错误：%1</translation>
    </message>
    <message>
        <source>The contour does not conform to the flycut specifications</source>
        <translation>该轮廓不符合飞切规范</translation>
    </message>
</context>
<context>
    <name>CFuncFrame</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Short Tail</source>
        <translation>短尾料</translation>
    </message>
    <message>
        <source>Holder Main Valve</source>
        <translation>托料架总阀</translation>
    </message>
    <message>
        <source>The custom PLC group &quot;%1&quot; no longer exists</source>
        <translation>自定义PLC组“%1”已不存在</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>New Component</source>
        <translation>新建零件</translation>
    </message>
    <message>
        <source>New Rail Component</source>
        <translation>新建导轨零件</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Select All Curve</source>
        <translation>全选曲线</translation>
    </message>
    <message>
        <source>Invert Selection Curve</source>
        <translation>反选曲线</translation>
    </message>
    <message>
        <source>Select Unclosed Curve</source>
        <translation>选择未封闭曲线</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Show Path Start</source>
        <translation>显示路径起点</translation>
    </message>
    <message>
        <source>Show Path Direction</source>
        <translation>显示路径方向</translation>
    </message>
    <message>
        <source>Show Path Index</source>
        <translation>显示路径序号</translation>
    </message>
    <message>
        <source>Show Jump Path</source>
        <translation>显示空移路径</translation>
    </message>
    <message>
        <source>Show Cross Section</source>
        <translation>显示截面</translation>
    </message>
    <message>
        <source>Seek Center/Adjust Flat</source>
        <translation>寻中/调平</translation>
    </message>
    <message>
        <source>Adjust Flat</source>
        <translation>调平</translation>
    </message>
    <message>
        <source>Seek Center</source>
        <translation>寻中</translation>
    </message>
    <message>
        <source>Single Sided Center</source>
        <translation>单边寻中</translation>
    </message>
    <message>
        <source>Seek Rotate Mech Center</source>
        <translation>寻找机械旋转中心</translation>
    </message>
    <message>
        <source>Calib Center</source>
        <translation>标定中心</translation>
    </message>
    <message>
        <source>Seek Head</source>
        <translation>寻管头</translation>
    </message>
    <message>
        <source>Seek Tube Head</source>
        <translation>寻管头</translation>
    </message>
    <message>
        <source>Seek Weld Seam</source>
        <translation>寻焊缝</translation>
    </message>
    <message>
        <source>Vision Calib</source>
        <translation>视觉标定</translation>
    </message>
    <message>
        <source>Go Origin</source>
        <translation>回原点</translation>
    </message>
    <message>
        <source>Go Orgin</source>
        <translation>回原点</translation>
    </message>
    <message>
        <source>All Go Origin</source>
        <translation>全部回原点</translation>
    </message>
    <message>
        <source>XY Go Orgin</source>
        <translation>XY轴回原点</translation>
    </message>
    <message>
        <source>X Go Orgin</source>
        <translation>X轴回原点</translation>
    </message>
    <message>
        <source>Y Go Orgin</source>
        <translation>Y轴回原点</translation>
    </message>
    <message>
        <source>B Go Orgin</source>
        <translation>B轴回原点</translation>
    </message>
    <message>
        <source>Ext U Go Orgin</source>
        <translation>扩展U轴回原点</translation>
    </message>
    <message>
        <source>Ext V Go Orgin</source>
        <translation>扩展V轴回原点</translation>
    </message>
    <message>
        <source>HVT Go Orgin</source>
        <translation>调高器回原点</translation>
    </message>
    <message>
        <source>Go Origin Setting</source>
        <translation>回原点设置</translation>
    </message>
    <message>
        <source>Main Chuck Clamp</source>
        <translation>主卡盘夹紧</translation>
    </message>
    <message>
        <source>Main Chuck Loose</source>
        <translation>主卡盘松开</translation>
    </message>
    <message>
        <source>Mid Chuck Clamp</source>
        <translation>中卡盘夹紧</translation>
    </message>
    <message>
        <source>Mid Chuck Loose</source>
        <translation>中卡盘松开</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp</source>
        <translation>尾卡盘夹紧</translation>
    </message>
    <message>
        <source>Tail Chuck Loose</source>
        <translation>尾卡盘松开</translation>
    </message>
    <message>
        <source>Add Contour</source>
        <translation>添加轮廓</translation>
    </message>
    <message>
        <source>Add Wrap</source>
        <translation>添加缠绕</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>阵列</translation>
    </message>
    <message>
        <source>Cut Down</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Fixed Length Cut Down</source>
        <translation>定长切断</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>Tube Flip</source>
        <translation>管材翻转</translation>
    </message>
    <message>
        <source>Contour Move</source>
        <translation>轮廓移动</translation>
    </message>
    <message>
        <source>Replace Pt</source>
        <translation>替换点</translation>
    </message>
    <message>
        <source>Replace Circle To Point</source>
        <translation>圆替换为点</translation>
    </message>
    <message>
        <source>Clear Replace Pt</source>
        <translation>清除替换点</translation>
    </message>
    <message>
        <source>Clear Replace Point</source>
        <translation>清除替换点</translation>
    </message>
    <message>
        <source>Section Info</source>
        <translation>截面信息</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Advanced Select</source>
        <translation>高级选择</translation>
    </message>
    <message>
        <source>Advanced Select Mode</source>
        <translation>高级选择模式</translation>
    </message>
    <message>
        <source>Micro Link</source>
        <translation>微连</translation>
    </message>
    <message>
        <source>Micro Link Settings</source>
        <translation>微连设置</translation>
    </message>
    <message>
        <source>Clear Micro Link</source>
        <translation>清除微连</translation>
    </message>
    <message>
        <source>Lead Pos</source>
        <translation>引入位置</translation>
    </message>
    <message>
        <source>Lead Position</source>
        <translation>引入位置</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>打断</translation>
    </message>
    <message>
        <source>Break Contour</source>
        <translation>打断轮廓</translation>
    </message>
    <message>
        <source>Cool Pt</source>
        <translation>冷却点</translation>
    </message>
    <message>
        <source>Cool Down Point</source>
        <translation>冷却点</translation>
    </message>
    <message>
        <source>Clear Cool Pt</source>
        <translation>清除冷却点</translation>
    </message>
    <message>
        <source>Lead Line</source>
        <translation>引线</translation>
    </message>
    <message>
        <source>Clear Lead Line</source>
        <translation>清除引线</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Reverse Direction</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Adv Craft</source>
        <translation>高级工艺</translation>
    </message>
    <message>
        <source>In/Out</source>
        <translation>内外</translation>
    </message>
    <message>
        <source>Cut From In/Out</source>
        <translation>内外切换</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>缺口</translation>
    </message>
    <message>
        <source>Clear Gap</source>
        <translation>清除缺口</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>割缝补偿</translation>
    </message>
    <message>
        <source>Clear Offset</source>
        <translation>清除割缝补偿</translation>
    </message>
    <message>
        <source>Weld Offset</source>
        <translation>焊缝补偿</translation>
    </message>
    <message>
        <source>Clear Weld Offset</source>
        <translation>清除焊缝补偿</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>相贯</translation>
    </message>
    <message>
        <source>Intersect Hole</source>
        <translation>相贯孔</translation>
    </message>
    <message>
        <source>Clear Intersect</source>
        <translation>清除相贯</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Combine Contour</source>
        <translation>合并轮廓</translation>
    </message>
    <message>
        <source>Straight Line Fly Cut</source>
        <translation>直线飞切</translation>
    </message>
    <message>
        <source>Clear Fly Cut</source>
        <translation>清除飞切</translation>
    </message>
    <message>
        <source>L/U/H Path</source>
        <translation>上下料路径</translation>
    </message>
    <message>
        <source>Clear L/U Path</source>
        <translation>清除上下料路径</translation>
    </message>
    <message>
        <source>Inner Contour</source>
        <translation>内轮廓</translation>
    </message>
    <message>
        <source>Set Inner Contour</source>
        <translation>设为内轮廓</translation>
    </message>
    <message>
        <source>Clear Inner Contour</source>
        <translation>清除内轮廓</translation>
    </message>
    <message>
        <source>flyCut</source>
        <translation>飞切</translation>
    </message>
    <message>
        <source>fly Cut</source>
        <translation>飞切</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Y From Small to Large</source>
        <translation>Y从小到大</translation>
    </message>
    <message>
        <source>Y From Large to Small</source>
        <translation>Y从大到小</translation>
    </message>
    <message>
        <source>Sort By Surface</source>
        <translation>按面排序</translation>
    </message>
    <message>
        <source>Manual Sort</source>
        <translation>手动排序</translation>
    </message>
    <message>
        <source>Pure Manual Sort</source>
        <translation>纯手动排序</translation>
    </message>
    <message>
        <source>Forward One Step</source>
        <translation>前进一步</translation>
    </message>
    <message>
        <source>Backward One Step</source>
        <translation>后退一步</translation>
    </message>
    <message>
        <source>Set First Step</source>
        <translation>设为第一步</translation>
    </message>
    <message>
        <source>Set Last Step</source>
        <translation>设为最后一步</translation>
    </message>
    <message>
        <source>Set Custom</source>
        <translation>设为自定义</translation>
    </message>
    <message>
        <source>ToolBox</source>
        <translation>工具箱</translation>
    </message>
    <message>
        <source>Joystick Match</source>
        <translation>手柄配对</translation>
    </message>
    <message>
        <source>IP Set</source>
        <translation>IP设置</translation>
    </message>
    <message>
        <source>Net Test</source>
        <translation>网络测试</translation>
    </message>
    <message>
        <source>PRX Update</source>
        <translation>PRX升级</translation>
    </message>
    <message>
        <source>HVT Update</source>
        <translation>调高器升级</translation>
    </message>
    <message>
        <source>PRX Restart</source>
        <translation>PRX重启</translation>
    </message>
    <message>
        <source>Hard Reconnect</source>
        <translation>硬件重连</translation>
    </message>
    <message>
        <source>Trajectory Error Determination</source>
        <translation>轨迹误差测定</translation>
    </message>
    <message>
        <source>PLC Config</source>
        <translation>PLC配置</translation>
    </message>
    <message>
        <source>Custom PLC</source>
        <translation>自定义PLC</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Import Part</source>
        <translation>导入零件</translation>
    </message>
    <message>
        <source>Import Current</source>
        <translation>导入当前</translation>
    </message>
    <message>
        <source>Import Current Graph</source>
        <translation>导入当前图形</translation>
    </message>
    <message>
        <source>Auto Nest</source>
        <translation>自动排样</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>导出结果</translation>
    </message>
    <message>
        <source>Export Nest Result</source>
        <translation>导出排样结果</translation>
    </message>
    <message>
        <source>Clear Result</source>
        <translation>清除结果</translation>
    </message>
    <message>
        <source>Clear Nest Result</source>
        <translation>清除排样结果</translation>
    </message>
</context>
<context>
    <name>CGoOriginSettingDlg</name>
    <message>
        <source>Go origin setting</source>
        <translation>回原点设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CGraphicWarehouseDlg</name>
    <message>
        <source>Circle Tube</source>
        <translation>圆管</translation>
    </message>
    <message>
        <source>Circle Tube Twin Oblique</source>
        <translation>圆管双端斜切</translation>
    </message>
    <message>
        <source>Circle Tube Single Curve</source>
        <translation>圆管单端弧切</translation>
    </message>
    <message>
        <source>Circle Tube Twin Curve</source>
        <translation>圆管双端弧切</translation>
    </message>
    <message>
        <source>Circle Tube Circle Hole</source>
        <translation>圆管圆孔</translation>
    </message>
    <message>
        <source>Circle Tube Rect Hole</source>
        <translation>圆管矩形孔</translation>
    </message>
    <message>
        <source>Circle Tube Rhombus Hole</source>
        <translation>圆管菱形孔</translation>
    </message>
    <message>
        <source>Rectangle Tube</source>
        <translation>矩形管</translation>
    </message>
    <message>
        <source>Rect Tube Twin Oblique</source>
        <translation>矩形管双端斜切</translation>
    </message>
    <message>
        <source>Rect Tube Single Curve</source>
        <translation>矩形管单端弧切</translation>
    </message>
    <message>
        <source>Rect Tube Twin Curve</source>
        <translation>矩形管双端弧切</translation>
    </message>
    <message>
        <source>Rect Tube Circle Hole</source>
        <translation>矩形管圆孔</translation>
    </message>
    <message>
        <source>Rect Tube Rect Hole</source>
        <translation>矩形管矩形孔</translation>
    </message>
    <message>
        <source>Rect Tube Rhombus Hole</source>
        <translation>矩形管菱形孔</translation>
    </message>
    <message>
        <source>Please select a standand pipe</source>
        <translation>请选择标准管材</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please set pipe parameters</source>
        <translation>请设置管材参数</translation>
    </message>
    <message>
        <source>The thickness can not larger than chamfer radius, please check the parameters</source>
        <translation>壁厚不能大于倒角半径，请检查参数</translation>
    </message>
</context>
<context>
    <name>CGuideLineCmd</name>
    <message>
        <source>Auto Lead Line</source>
        <translation>自动引线</translation>
    </message>
</context>
<context>
    <name>CHVTMonitoringDlg</name>
    <message>
        <source>HVT Monitoring</source>
        <translation>调高器监控</translation>
    </message>
</context>
<context>
    <name>CHardParamDlg</name>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>System parameters save is error</source>
        <translation>系统参数保存出错</translation>
    </message>
    <message>
        <source>Current changed parameters will be effective after software restart, restart the software now ?</source>
        <translation>修改的参数将在软件重启后生效，现在重启软件吗？</translation>
    </message>
    <message>
        <source>Fail to reboot!</source>
        <translation>重启失败！</translation>
    </message>
    <message>
        <source>Not the correct file type</source>
        <translation>文件类型不正确</translation>
    </message>
    <message>
        <source>System parameters import Failed</source>
        <translation>系统参数导入失败</translation>
    </message>
    <message>
        <source>System parameters import OK</source>
        <translation>系统参数导入成功</translation>
    </message>
    <message>
        <source>System parameters export Failed</source>
        <translation>系统参数导出失败</translation>
    </message>
    <message>
        <source>System parameters export OK</source>
        <translation>系统参数导出成功</translation>
    </message>
    <message>
        <source>AXIS</source>
        <translation>轴</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>X轴</translation>
    </message>
    <message>
        <source>Y1 Axis</source>
        <translation>Y1轴</translation>
    </message>
    <message>
        <source>Y2 Axis</source>
        <translation>Y2轴</translation>
    </message>
    <message>
        <source>Y3 Axis</source>
        <translation>Y3轴</translation>
    </message>
    <message>
        <source>B1 Axis</source>
        <translation>B1轴</translation>
    </message>
    <message>
        <source>B2 Axis</source>
        <translation>B2轴</translation>
    </message>
    <message>
        <source>B3 Axis</source>
        <translation>B3轴</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Short Tail</source>
        <translation>短尾料</translation>
    </message>
    <message>
        <source>HVT</source>
        <translation>调高器</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>ECH</source>
        <translation>ECH</translation>
    </message>
    <message>
        <source>EXTEND CARD</source>
        <translation>扩展卡</translation>
    </message>
    <message>
        <source>LASER</source>
        <translation>激光</translation>
    </message>
    <message>
        <source>GAS</source>
        <translation>气体</translation>
    </message>
    <message>
        <source>Magnetic Valve</source>
        <translation>电磁阀</translation>
    </message>
    <message>
        <source>Proportional Valve</source>
        <translation>比例阀</translation>
    </message>
    <message>
        <source>Gas Warn</source>
        <translation>气体报警</translation>
    </message>
    <message>
        <source>DO</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>Custom DO</source>
        <translation>自定义输出</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>指示灯</translation>
    </message>
    <message>
        <source>Lubricate</source>
        <translation>润滑</translation>
    </message>
    <message>
        <source>DI</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>Custom Action</source>
        <translation>自定义动作</translation>
    </message>
    <message>
        <source>Custom Warning</source>
        <translation>自定义报警</translation>
    </message>
    <message>
        <source>Custom DI</source>
        <translation>自定义输入</translation>
    </message>
    <message>
        <source>HOLDER</source>
        <translation>托料架</translation>
    </message>
    <message>
        <source>Holder 1</source>
        <translation>托料架1</translation>
    </message>
    <message>
        <source>Holder 2</source>
        <translation>托料架2</translation>
    </message>
    <message>
        <source>Holder 3</source>
        <translation>托料架3</translation>
    </message>
    <message>
        <source>Holder 4</source>
        <translation>托料架4</translation>
    </message>
    <message>
        <source>CHUCK</source>
        <translation>卡盘</translation>
    </message>
    <message>
        <source>Main Chuck</source>
        <translation>主卡盘</translation>
    </message>
    <message>
        <source>Middle Chuck</source>
        <translation>中卡盘</translation>
    </message>
    <message>
        <source>Tail Chuck</source>
        <translation>尾卡盘</translation>
    </message>
    <message>
        <source>FEED TUBE</source>
        <translation>送料</translation>
    </message>
    <message>
        <source>Machine Size</source>
        <translation>机床尺寸</translation>
    </message>
    <message>
        <source>Auxiliary Clutch</source>
        <translation>辅助夹爪</translation>
    </message>
    <message>
        <source>Tube Flip Action</source>
        <translation>翻管动作</translation>
    </message>
    <message>
        <source>Switch Mode</source>
        <translation>切换模式</translation>
    </message>
    <message>
        <source>LOAD TUBE</source>
        <translation>上料</translation>
    </message>
    <message>
        <source>Basic Load Tube</source>
        <translation>基础上料</translation>
    </message>
    <message>
        <source>SEEK WELD SEAM</source>
        <translation>寻焊缝</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Y Axis</source>
        <translation>Y轴</translation>
    </message>
    <message>
        <source>B Axis</source>
        <translation>B轴</translation>
    </message>
    <message>
        <source>OFFLOADER</source>
        <translation>下料架</translation>
    </message>
    <message>
        <source>Z Axis</source>
        <translation>Z轴</translation>
    </message>
    <message>
        <source>V Axis</source>
        <translation>V轴</translation>
    </message>
    <message>
        <source>AUTO LOAD TUBE</source>
        <translation>自动上料</translation>
    </message>
    <message>
        <source>Press Tube</source>
        <translation>压管</translation>
    </message>
    <message>
        <source>Clear Dust</source>
        <translation>清灰</translation>
    </message>
    <message>
        <source>Load Tube</source>
        <translation>上料</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>加工</translation>
    </message>
    <message>
        <source>Ext U Axis</source>
        <translation>扩展U轴</translation>
    </message>
    <message>
        <source>Ext V Axis</source>
        <translation>扩展V轴</translation>
    </message>
</context>
<context>
    <name>CInnerContourCutCmd</name>
    <message>
        <source>Inner Contour Cut</source>
        <translation>内轮廓切割</translation>
    </message>
</context>
<context>
    <name>CJoystickMatchDlg</name>
    <message>
        <source>Custom Fn</source>
        <translation>自定义Fn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 - %4 - %5</source>
        <translation>%1 - %2 - %3 - %4 - %5</translation>
    </message>
</context>
<context>
    <name>CLayerFrame</name>
    <message>
        <source>LAYER</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Layer Settings</source>
        <translation>图层设置</translation>
    </message>
    <message>
        <source>Background Layer</source>
        <translation>背景图层</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>图层 %1</translation>
    </message>
</context>
<context>
    <name>CLayerParamDlg</name>
    <message>
        <source>   General</source>
        <translation>   常规</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>   Layer %1</source>
        <translation>   图层 %1</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>轴</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>气体</translation>
    </message>
    <message>
        <source>HVT</source>
        <translation>调高器</translation>
    </message>
    <message>
        <source>Dynamic Adjust</source>
        <translation>动态调整</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>加工</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切割</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Pierce 1</source>
        <translation>穿孔1</translation>
    </message>
    <message>
        <source>Pierce 2</source>
        <translation>穿孔2</translation>
    </message>
    <message>
        <source>Pierce 3</source>
        <translation>穿孔3</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Laser Curve</source>
        <translation>功率曲线</translation>
    </message>
    <message>
        <source>Frequency Curve</source>
        <translation>频率曲线</translation>
    </message>
    <message>
        <source>System parameters save is error</source>
        <translation>系统参数保存出错</translation>
    </message>
    <message>
        <source>Not the correct file type</source>
        <translation>文件类型不正确</translation>
    </message>
    <message>
        <source>Layer parameters import Failed</source>
        <translation>图层参数导入失败</translation>
    </message>
    <message>
        <source>Layer parameters import OK</source>
        <translation>图层参数导入成功</translation>
    </message>
    <message>
        <source>Layer parameters export Failed</source>
        <translation>图层参数导出失败</translation>
    </message>
    <message>
        <source>Layer parameters export OK</source>
        <translation>图层参数导出成功</translation>
    </message>
</context>
<context>
    <name>CManuFrame</name>
    <message>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>Mark Pt 1</source>
        <translation>标记点1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source> ZFollow</source>
        <translation> 随动</translation>
    </message>
    <message>
        <source>LaserGate</source>
        <translation>激光闸门</translation>
    </message>
    <message>
        <source>RedLight</source>
        <translation>红光</translation>
    </message>
    <message>
        <source> Laser  </source>
        <translation> 激光  </translation>
    </message>
    <message>
        <source>  Gas    </source>
        <translation>  气体    </translation>
    </message>
    <message>
        <source> Start  </source>
        <translation> 开始  </translation>
    </message>
    <message>
        <source> Pause </source>
        <translation> 暂停 </translation>
    </message>
    <message>
        <source> Stop </source>
        <translation> 停止 </translation>
    </message>
    <message>
        <source> Dry Cut</source>
        <translation> 空走</translation>
    </message>
    <message>
        <source> Border</source>
        <translation> 边框</translation>
    </message>
    <message>
        <source> Sim  </source>
        <translation> 模拟  </translation>
    </message>
    <message>
        <source> Back  </source>
        <translation> 后退  </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Break Pt</source>
        <translation>断点</translation>
    </message>
    <message>
        <source>HomePt</source>
        <translation>停靠点</translation>
    </message>
    <message>
        <source>CenterPt</source>
        <translation>中心点</translation>
    </message>
    <message>
        <source>All O</source>
        <translation>全部原点</translation>
    </message>
    <message>
        <source>X O</source>
        <translation>X原点</translation>
    </message>
    <message>
        <source>Y O</source>
        <translation>Y原点</translation>
    </message>
    <message>
        <source>Z O</source>
        <translation>Z原点</translation>
    </message>
</context>
<context>
    <name>CMicroLinkCmd</name>
    <message>
        <source>Manual Micro Link</source>
        <translation>手动微连</translation>
    </message>
</context>
<context>
    <name>CMotionBoundCmd</name>
    <message>
        <source>Motion Bound</source>
        <translation>运动边界</translation>
    </message>
</context>
<context>
    <name>CNewFileDlg</name>
    <message>
        <source>Please select a standand pipe</source>
        <translation>请选择标准管材</translation>
    </message>
    <message>
        <source>Please set pipe parameters</source>
        <translation>请设置管材参数</translation>
    </message>
    <message>
        <source>Please set side pipe parameters</source>
        <translation>请设置侧边管材参数</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Obround</source>
        <translation>腰圆</translation>
    </message>
    <message>
        <source>L Shape</source>
        <translation>L形</translation>
    </message>
    <message>
        <source>U Shape</source>
        <translation>U形</translation>
    </message>
    <message>
        <source>H Shape</source>
        <translation>H形</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Import DXF</source>
        <translation>导入DXF</translation>
    </message>
    <message>
        <source>The thickness can not larger than chamfer radius, please check the parameters</source>
        <translation>壁厚不能大于倒角半径，请检查参数</translation>
    </message>
    <message>
        <source>Graph files (*.dxf)</source>
        <translation>图形文件 (*.dxf)</translation>
    </message>
</context>
<context>
    <name>CNewRailComponentDlg</name>
    <message>
        <source>Please set pipe parameters</source>
        <translation>请设置管材参数</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The thickness can not larger than chamfer radius, please check the parameters</source>
        <translation>壁厚不能大于倒角半径，请检查参数</translation>
    </message>
    <message>
        <source>The Montant Size Cannot Be Greater Than The Crosspiece Size</source>
        <translation>竖杆尺寸不能大于横档尺寸</translation>
    </message>
</context>
<context>
    <name>CNodePointCmd</name>
    <message>
        <source>Set Node Point</source>
        <translation>设置节点</translation>
    </message>
</context>
<context>
    <name>COffsetContourCmd</name>
    <message>
        <source>Contour Offset</source>
        <translation>轮廓偏移</translation>
    </message>
</context>
<context>
    <name>COpenFileDlg</name>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>CPLCConfigDlg</name>
    <message>
        <source>Enable Plc</source>
        <translation>启用PLC</translation>
    </message>
    <message>
        <source>Insert After</source>
        <translation>在后面插入</translation>
    </message>
    <message>
        <source>Insert Before</source>
        <translation>在前面插入</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Row %1 holds no complete step of a registered action: the program was not saved</source>
        <translation>第 %1 行没有已登记动作的完整步骤：程序未保存</translation>
    </message>
    <message>
        <source>The PLC parameter file could not be written</source>
        <translation>无法写入PLC参数文件</translation>
    </message>
    <message>
        <source>Save current changed settings?</source>
        <translation>保存当前修改的设置？</translation>
    </message>
    <message>
        <source>Not the correct file type</source>
        <translation>文件类型不正确</translation>
    </message>
    <message>
        <source>System parameters import Failed</source>
        <translation>系统参数导入失败</translation>
    </message>
    <message>
        <source>System parameters import OK</source>
        <translation>系统参数导入成功</translation>
    </message>
    <message>
        <source>System parameters export OK</source>
        <translation>系统参数导出成功</translation>
    </message>
    <message>
        <source>System parameters export Failed</source>
        <translation>系统参数导出失败</translation>
    </message>
</context>
<context>
    <name>CPRXStatusDlg</name>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source> / </source>
        <translation> / </translation>
    </message>
    <message>
        <source>PRX ADD</source>
        <translation>PRX地址</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>值</translation>
    </message>
    <message>
        <source>INDEX</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>CParaGroupWidget</name>
    <message>
        <source>PWM (%)</source>
        <translation>占空比 (%)</translation>
    </message>
    <message>
        <source>Freq (%)</source>
        <translation>频率 (%)</translation>
    </message>
    <message>
        <source>Speed (%)</source>
        <translation>速度 (%)</translation>
    </message>
</context>
<context>
    <name>CPreviewFileDlg</name>
    <message>
        <source>Select Files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>加载中……</translation>
    </message>
    <message>
        <source>Fault File!</source>
        <translation>文件错误！</translation>
    </message>
</context>
<context>
    <name>CPulseEqFrame</name>
    <message>
        <source>pulse /</source>
        <translation>脉冲 /</translation>
    </message>
</context>
<context>
    <name>CPwdVerifyDlg</name>
    <message>
        <source>Please Input Password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Password is error</source>
        <translation>密码错误</translation>
    </message>
</context>
<context>
    <name>CQuickDrawDlg</name>
    <message>
        <source>Graph files (*.tbf *.iges *.igs);;Tube Graph files (*.tbf);;IGES files (*.iges *.igs)</source>
        <translation>图形文件 (*.tbf *.iges *.igs);;管材图形文件 (*.tbf);;IGES 文件 (*.iges *.igs)</translation>
    </message>
    <message>
        <source>Tube Graph files (*.tbf);;IGES files (*.iges *.igs)</source>
        <translation>管材图形文件 (*.tbf);;IGES 文件 (*.iges *.igs)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Obround</source>
        <translation>腰圆</translation>
    </message>
    <message>
        <source>Elips</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Vgroove</source>
        <translation>V槽</translation>
    </message>
    <message>
        <source>ReleaseVgroove</source>
        <translation>释放V槽</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>RotateView</source>
        <translation>旋转视图</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>Circle Tube</source>
        <translation>圆管</translation>
    </message>
    <message>
        <source>Rectangle Tube</source>
        <translation>矩形管</translation>
    </message>
    <message>
        <source>Obround Tube</source>
        <translation>腰圆管</translation>
    </message>
    <message>
        <source>Ellipse Tube</source>
        <translation>椭圆管</translation>
    </message>
    <message>
        <source>L-shape Tube</source>
        <translation>L形管</translation>
    </message>
    <message>
        <source>U-shape Tube</source>
        <translation>U形管</translation>
    </message>
    <message>
        <source>H-shape Tube</source>
        <translation>H形管</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Main Tube</source>
        <translation>主管</translation>
    </message>
    <message>
        <source>Branch Tube</source>
        <translation>支管</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Graph Loading......</source>
        <translation>图形加载中……</translation>
    </message>
</context>
<context>
    <name>CRegItemWidget</name>
    <message>
        <source>Input value is not between (%1 - %2)</source>
        <translation>输入值不在 (%1 - %2) 之间</translation>
    </message>
</context>
<context>
    <name>CRemoveContourCmd</name>
    <message>
        <source>Delete Line</source>
        <translation>删除线条</translation>
    </message>
</context>
<context>
    <name>CRemoveSurfaceCorrectCmd</name>
    <message>
        <source>Remove Surface-Center-Correction position</source>
        <translation>移除面中心校正位置</translation>
    </message>
</context>
<context>
    <name>CReverseContourCmd</name>
    <message>
        <source>Reverse Direction</source>
        <translation>反向</translation>
    </message>
</context>
<context>
    <name>CReverseOutSideCmd</name>
    <message>
        <source>Reverse In/Out</source>
        <translation>内外反向</translation>
    </message>
</context>
<context>
    <name>CRotateCenterDlg</name>
    <message>
        <source>Standard Rotate Center Settings</source>
        <translation>标准旋转中心设置</translation>
    </message>
    <message>
        <source>Do you want to get current X/B axis position?</source>
        <translation>要获取当前X/B轴位置吗？</translation>
    </message>
    <message>
        <source>Do you want to get current Y axis position?</source>
        <translation>要获取当前Y轴位置吗？</translation>
    </message>
    <message>
        <source>Get Current X/B Pos</source>
        <translation>获取当前X/B位置</translation>
    </message>
    <message>
        <source>Get Current Y Pos</source>
        <translation>获取当前Y位置</translation>
    </message>
    <message>
        <source>Get Tail Mode X/B Pos</source>
        <translation>获取尾料模式X/B位置</translation>
    </message>
    <message>
        <source>Get Tail Mode Y Pos</source>
        <translation>获取尾料模式Y位置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CRulerCmd</name>
    <message>
        <source>Selected Point: (%1, %2, %3)</source>
        <translation>选中点：(%1, %2, %3)</translation>
    </message>
    <message>
        <source>X: %1, Y: %2, Z: %3, Length: %4</source>
        <translation>X：%1，Y：%2，Z：%3，长度：%4</translation>
    </message>
    <message>
        <source>Measure Results %1 mm</source>
        <translation>测量结果 %1 mm</translation>
    </message>
</context>
<context>
    <name>CSaveFileDlg</name>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
</context>
<context>
    <name>CSeekCenterDlg</name>
    <message>
        <source>Please confirm the laser header is on the long side</source>
        <translation>请确认激光头在长边上方</translation>
    </message>
    <message>
        <source>Get Current Y Pos</source>
        <translation>获取当前Y位置</translation>
    </message>
    <message>
        <source>Adv Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Multi-Pts Seek</source>
        <translation>多点寻找</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Do you want to get current Y axis position?</source>
        <translation>要获取当前Y轴位置吗？</translation>
    </message>
</context>
<context>
    <name>CSeekRotateMechCenterDlg</name>
    <message>
        <source>Seek Rotate Mech Center</source>
        <translation>寻找机械旋转中心</translation>
    </message>
    <message>
        <source>Function Description</source>
        <translation>功能说明</translation>
    </message>
    <message>
        <source>1.By using standard Square tube to calibrate the B-axis center, the coordinates of the mechanical B-axis rotation center can be automatically determined</source>
        <translation>1.使用标准方管标定B轴中心，可自动确定机械B轴旋转中心的坐标</translation>
    </message>
    <message>
        <source>2.After the mechanical installation is completed, only the first use requires calibration of the B-axis center</source>
        <translation>2.机械安装完成后，仅首次使用时需要标定B轴中心</translation>
    </message>
    <message>
        <source>3.After saving the correct mechanical B-axis center coordinates, it is only necessary to recalibrate the B-axis center when there is a mechanical deviation</source>
        <translation>3.保存正确的机械B轴中心坐标后，仅在出现机械偏差时才需要重新标定B轴中心</translation>
    </message>
    <message>
        <source>4.Changing the pipe does not require recalibrating the B-axis center, only a centering action is needed to find the deviation of the pipe</source>
        <translation>4.更换管材无需重新标定B轴中心，只需寻中即可找到管材偏差</translation>
    </message>
    <message>
        <source>Matters needing attention</source>
        <translation>注意事项</translation>
    </message>
    <message>
        <source>1.Please confirm that the height adjuster has been calibrated and all axes have returned to their original positions</source>
        <translation>1.请确认调高器已标定且所有轴已回原点</translation>
    </message>
    <message>
        <source>2.Please ensure that the cutting head nozzle is positioned directly above the pipe material</source>
        <translation>2.请确保切割头喷嘴位于管材正上方</translation>
    </message>
    <message>
        <source>And rotate the surface of the square tube to an approximate horizontal angle</source>
        <translation>并将方管表面旋转到近似水平的角度</translation>
    </message>
    <message>
        <source>Start Seek Center</source>
        <translation>开始寻中</translation>
    </message>
    <message>
        <source>Get Current X/B Pos</source>
        <translation>获取当前X/B位置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Do you want to get current X/B axis position?</source>
        <translation>要获取当前X/B轴位置吗？</translation>
    </message>
</context>
<context>
    <name>CSettingDlg</name>
    <message>
        <source>The access level of the password is not right</source>
        <translation>密码的权限级别不正确</translation>
    </message>
    <message>
        <source>No Valid Data</source>
        <translation>无有效数据</translation>
    </message>
</context>
<context>
    <name>CSimulator</name>
    <message>
        <source>Plan Error: %1</source>
        <translation>规划错误：%1</translation>
    </message>
</context>
<context>
    <name>CSingleSidedCenterDlg</name>
    <message>
        <source>Single sided center deviation setting</source>
        <translation>单边寻中偏差设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CSoftParamDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>System parameters value set is error</source>
        <translation>系统参数值设置出错</translation>
    </message>
</context>
<context>
    <name>CStartPointCmd</name>
    <message>
        <source>Set Start Point</source>
        <translation>设置起点</translation>
    </message>
    <message>
        <source>Start Point(%1, %2)</source>
        <translation>起点(%1, %2)</translation>
    </message>
</context>
<context>
    <name>CSysRemoter</name>
    <message>
        <source>Remoter connected</source>
        <translation>遥控器已连接</translation>
    </message>
    <message>
        <source>Remoter disconnected</source>
        <translation>遥控器已断开</translation>
    </message>
    <message>
        <source>Hid Start</source>
        <translation>遥控器 开始</translation>
    </message>
    <message>
        <source>Hid Pause</source>
        <translation>遥控器 暂停</translation>
    </message>
    <message>
        <source>Hid Dry Cut</source>
        <translation>遥控器 空走</translation>
    </message>
    <message>
        <source>Hid Stop</source>
        <translation>遥控器 停止</translation>
    </message>
    <message>
        <source>Hid Gas</source>
        <translation>遥控器 吹气</translation>
    </message>
    <message>
        <source>Hid ZF Follow</source>
        <translation>遥控器 ZF随动</translation>
    </message>
    <message>
        <source>Hid Laser Gate</source>
        <translation>遥控器 激光闸门</translation>
    </message>
    <message>
        <source>Hid Laser On</source>
        <translation>遥控器 开激光</translation>
    </message>
    <message>
        <source>Hid Return Dock Pt</source>
        <translation>遥控器 回停靠点</translation>
    </message>
    <message>
        <source>Hid Emergency Stop</source>
        <translation>遥控器 急停</translation>
    </message>
    <message>
        <source>Hid Back</source>
        <translation>遥控器 后退</translation>
    </message>
    <message>
        <source>Hid ZF Go Origin</source>
        <translation>遥控器 ZF回原点</translation>
    </message>
    <message>
        <source>Hid Custom Fn</source>
        <translation>遥控器 自定义Fn</translation>
    </message>
    <message>
        <source>Hid Forward</source>
        <translation>遥控器 前进</translation>
    </message>
    <message>
        <source>Hid A Plus</source>
        <translation>遥控器 A+</translation>
    </message>
    <message>
        <source>Hid Y Plus</source>
        <translation>遥控器 Y+</translation>
    </message>
    <message>
        <source>Hid Z Plus</source>
        <translation>遥控器 Z+</translation>
    </message>
    <message>
        <source>Hid Border</source>
        <translation>遥控器 边框</translation>
    </message>
    <message>
        <source>Hid X Sub</source>
        <translation>遥控器 X-</translation>
    </message>
    <message>
        <source>Hid X Plus</source>
        <translation>遥控器 X+</translation>
    </message>
    <message>
        <source>Hid A Sub</source>
        <translation>遥控器 A-</translation>
    </message>
    <message>
        <source>Hid Y Sub</source>
        <translation>遥控器 Y-</translation>
    </message>
    <message>
        <source>Hid Z Sub</source>
        <translation>遥控器 Z-</translation>
    </message>
    <message>
        <source>Hid Red Light</source>
        <translation>遥控器 红光</translation>
    </message>
    <message>
        <source>Hid Break Point</source>
        <translation>遥控器 断点</translation>
    </message>
    <message>
        <source>Hid Return Center Point</source>
        <translation>遥控器 回中心点</translation>
    </message>
    <message>
        <source>Hid Seek Center</source>
        <translation>遥控器 寻中</translation>
    </message>
    <message>
        <source>Hid ZF Calib</source>
        <translation>遥控器 ZF标定</translation>
    </message>
    <message>
        <source>Hid Middle Chuck Clamp/Loose</source>
        <translation>遥控器 中卡盘夹紧/松开</translation>
    </message>
    <message>
        <source>Hid Main Chuck Clamp/Loose</source>
        <translation>遥控器 主卡盘夹紧/松开</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp/Loose</source>
        <translation>尾卡盘夹紧/松开</translation>
    </message>
    <message>
        <source>Holder 1 Up/Down</source>
        <translation>托料架1 抬起/放下</translation>
    </message>
    <message>
        <source>Holder 2 Up/Down</source>
        <translation>托料架2 抬起/放下</translation>
    </message>
    <message>
        <source>Holder 3 Up/Down</source>
        <translation>托料架3 抬起/放下</translation>
    </message>
    <message>
        <source>All Holders Up/Down</source>
        <translation>全部托料架 抬起/放下</translation>
    </message>
</context>
<context>
    <name>CTQMainService</name>
    <message>
        <source>The Y axis is not go origin, the axis has the risk of crash, are you sure continue?</source>
        <translation>Y轴未回原点，有碰撞风险，确定继续吗？</translation>
    </message>
    <message>
        <source>Y Axis is not in safe position, the holder %1 can not action</source>
        <translation>Y轴不在安全位置，托料架 %1 不能动作</translation>
    </message>
    <message>
        <source>The layer button &quot;%1&quot; names no layer, nothing is done</source>
        <translation>图层按钮“%1”不对应任何图层，未执行操作</translation>
    </message>
    <message>
        <source>No valid tube graph data</source>
        <translation>没有有效的管材图形数据</translation>
    </message>
    <message>
        <source>The system will go origin automatically, continue?</source>
        <translation>系统将自动回原点，是否继续？</translation>
    </message>
    <message>
        <source>Ping %1 failed: %2</source>
        <translation>Ping %1 失败：%2</translation>
    </message>
    <message>
        <source>the ping program cannot be started</source>
        <translation>无法启动ping程序</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>Ping %1 succeeded</source>
        <translation>Ping %1 成功</translation>
    </message>
    <message>
        <source>No valid graphic data, process can not start</source>
        <translation>没有有效的图形数据，无法开始加工</translation>
    </message>
    <message>
        <source>Current graphics size is not in X axis normal range, process can not start</source>
        <translation>当前图形尺寸超出X轴正常范围，无法开始加工</translation>
    </message>
    <message>
        <source>Current graphics size is not in Y axis normal range, process can not start</source>
        <translation>当前图形尺寸超出Y轴正常范围，无法开始加工</translation>
    </message>
    <message>
        <source>System is running, please stop process first</source>
        <translation>系统正在运行，请先停止加工</translation>
    </message>
    <message>
        <source>Do you want to exit the system?</source>
        <translation>确定要退出系统吗？</translation>
    </message>
    <message>
        <source>Do you want to save current graphics?</source>
        <translation>要保存当前图形吗？</translation>
    </message>
    <message>
        <source>The access level of the password is not right</source>
        <translation>密码的权限级别不正确</translation>
    </message>
    <message>
        <source>Please push the LEFT and RIGHT button simultaneously</source>
        <translation>请同时按下左右按键</translation>
    </message>
    <message>
        <source>The computer&apos;s IP set done</source>
        <translation>电脑IP设置完成</translation>
    </message>
    <message>
        <source>Please load graphics before add contour</source>
        <translation>添加轮廓前请先加载图形</translation>
    </message>
    <message>
        <source>This tube do not support add contour</source>
        <translation>此管材不支持添加轮廓</translation>
    </message>
    <message>
        <source>Failed to import %1</source>
        <translation>导入 %1 失败</translation>
    </message>
    <message>
        <source>Graph Loading......</source>
        <translation>图形加载中……</translation>
    </message>
    <message>
        <source>Unknown file type</source>
        <translation>未知文件类型</translation>
    </message>
    <message>
        <source>Failed to open %1</source>
        <translation>打开 %1 失败</translation>
    </message>
    <message>
        <source>Failed to open %1: %2</source>
        <translation>打开 %1 失败：%2</translation>
    </message>
    <message>
        <source>A nest result is saved as a tube graph file only</source>
        <translation>排样结果只能保存为管材图形文件</translation>
    </message>
    <message>
        <source>Failed to save %1</source>
        <translation>保存 %1 失败</translation>
    </message>
    <message>
        <source>Failed to save %1: %2</source>
        <translation>保存 %1 失败：%2</translation>
    </message>
    <message>
        <source>The tube can not be built from these sizes</source>
        <translation>无法用这些尺寸生成管材</translation>
    </message>
    <message>
        <source>The project is saved inside %1 only, %2 is refused</source>
        <translation>项目只能保存在 %1 内，%2 被拒绝</translation>
    </message>
    <message>
        <source>PRX Update Files (*.tqb)</source>
        <translation>PRX升级文件 (*.tqb)</translation>
    </message>
    <message>
        <source>HVT Update Files (*.zfb)</source>
        <translation>调高器升级文件 (*.zfb)</translation>
    </message>
    <message>
        <source>The PRX hardware version of controller is too old, click ok and the hardware will be updated automatically</source>
        <translation>控制器的PRX硬件版本过旧，点击确定将自动升级硬件</translation>
    </message>
    <message>
        <source>The HVT hardware version of controller is too old, click ok and the hardware will be updated automatically</source>
        <translation>控制器的调高器硬件版本过旧，点击确定将自动升级硬件</translation>
    </message>
    <message>
        <source>PRX Hardware Update failed, please check the device</source>
        <translation>PRX硬件升级失败，请检查设备</translation>
    </message>
    <message>
        <source>PRX Hardware Update OK, the hardware will restart</source>
        <translation>PRX硬件升级成功，硬件将重启</translation>
    </message>
    <message>
        <source>HVT Hardware Update failed, please check the device</source>
        <translation>调高器硬件升级失败，请检查设备</translation>
    </message>
    <message>
        <source>HVT Hardware Update OK, the hardware will restart</source>
        <translation>调高器硬件升级成功，硬件将重启</translation>
    </message>
    <message>
        <source>The file is not valid, the update can not start</source>
        <translation>文件无效，无法开始升级</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>升级中……</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Mark Pt %1</source>
        <translation>标记点 %1</translation>
    </message>
    <message>
        <source>This operation will reset all parameters of the regulator. Do you want to continue?</source>
        <translation>此操作将重置调节器的全部参数。是否继续？</translation>
    </message>
    <message>
        <source>Joystick custom function &quot;%1&quot; is not one of the offered functions, nothing is done</source>
        <translation>手柄自定义功能“%1”不在可选功能中，未执行操作</translation>
    </message>
    <message>
        <source>Save current position as mark point?</source>
        <translation>将当前位置保存为标记点？</translation>
    </message>
    <message>
        <source>%1 is X: %2 Y: %3 B: %4</source>
        <translation>%1 为 X：%2 Y：%3 B：%4</translation>
    </message>
    <message>
        <source>The axis has not go origin, the axis has the risk of crash, are you sure continue to move?</source>
        <translation>轴未回原点，有碰撞风险，确定继续移动吗？</translation>
    </message>
    <message>
        <source>Enable %1, the point has not been initialized</source>
        <translation>启用%1，该点尚未初始化</translation>
    </message>
    <message>
        <source>Enable %1, the point is X: %2 Y: %3 B: %4</source>
        <translation>启用%1，该点为 X：%2 Y：%3 B：%4</translation>
    </message>
    <message>
        <source>Axis move refused: a value is not a number</source>
        <translation>轴移动被拒绝：有值不是数字</translation>
    </message>
    <message>
        <source>Axis move refused: the speed must be above 0</source>
        <translation>轴移动被拒绝：速度必须大于0</translation>
    </message>
    <message>
        <source>Axis move refused: X %1 is outside the travel</source>
        <translation>轴移动被拒绝：X %1 超出行程</translation>
    </message>
    <message>
        <source>Axis move refused: Y %1 is outside the travel</source>
        <translation>轴移动被拒绝：Y %1 超出行程</translation>
    </message>
    <message>
        <source>Output %1 is not a configured port, it is not switched</source>
        <translation>输出 %1 不是已配置的端口，未切换</translation>
    </message>
    <message>
        <source>%1Origin Point (X%2, Z%3, B%4), Rotate Center (X%5, Z%6)</source>
        <translation>%1原点 (X%2, Z%3, B%4)，旋转中心 (X%5, Z%6)</translation>
    </message>
    <message>
        <source>The HVT  is not enabled, seek center is stopped</source>
        <translation>调高器未启用，寻中已停止</translation>
    </message>
    <message>
        <source>This tube do not support seek center</source>
        <translation>此管材不支持寻中</translation>
    </message>
    <message>
        <source>Non idle state</source>
        <translation>非空闲状态</translation>
    </message>
    <message>
        <source>The system is not go origin, the axis coordinate may be not correct, are you sure to continue?</source>
        <translation>系统未回原点，轴坐标可能不正确，确定继续吗？</translation>
    </message>
    <message>
        <source>No Valid Data</source>
        <translation>无有效数据</translation>
    </message>
    <message>
        <source>Rotate center B position refused: the value is not a number</source>
        <translation>旋转中心B位置被拒绝：该值不是数字</translation>
    </message>
    <message>
        <source>No valid basic data, The four points seek center can not process</source>
        <translation>没有有效的基础数据，无法进行四点寻中</translation>
    </message>
    <message>
        <source>The four points seek center can not process</source>
        <translation>无法进行四点寻中</translation>
    </message>
    <message>
        <source>The five points level seek center can not process</source>
        <translation>无法进行五点调平寻中</translation>
    </message>
    <message>
        <source>Seek center failed: %1</source>
        <translation>寻中失败：%1</translation>
    </message>
    <message>
        <source>Seek center failed: %1 probes measured, %2 needed</source>
        <translation>寻中失败：测量了 %1 个点，需要 %2 个</translation>
    </message>
    <message>
        <source>Four Points Seek Center Done, </source>
        <translation>四点寻中完成， </translation>
    </message>
    <message>
        <source>Five Points Level Seek Center Done, </source>
        <translation>五点调平寻中完成， </translation>
    </message>
    <message>
        <source>Graph Nesting......</source>
        <translation>图形排样中……</translation>
    </message>
    <message>
        <source>Contours has not been sorted automatically, please execute automatical sort first</source>
        <translation>轮廓尚未自动排序，请先执行自动排序</translation>
    </message>
    <message>
        <source>Main window is not active, please active the main window first</source>
        <translation>主窗口未激活，请先激活主窗口</translation>
    </message>
    <message>
        <source>Please load graphics before start</source>
        <translation>开始前请先加载图形</translation>
    </message>
    <message>
        <source>The XY axis has not go origin, the axis has the risk of crash, are you sure continue to process?</source>
        <translation>XY轴未回原点，有碰撞风险，确定继续加工吗？</translation>
    </message>
    <message>
        <source>%1: Actual Time: %2 s</source>
        <translation>%1：实际用时：%2 s</translation>
    </message>
    <message>
        <source>Currently in processing or paused state</source>
        <translation>当前处于加工或暂停状态</translation>
    </message>
    <message>
        <source>Path plan error: %1</source>
        <translation>路径规划错误：%1</translation>
    </message>
    <message>
        <source>No recorded process state was found, the process can not be resumed</source>
        <translation>未找到记录的加工状态，无法恢复加工</translation>
    </message>
    <message>
        <source>Remoter disconnected</source>
        <translation>遥控器已断开</translation>
    </message>
    <message>
        <source>Axis Jog Stop</source>
        <translation>轴点动停止</translation>
    </message>
    <message>
        <source>ZF Jog Stop</source>
        <translation>ZF点动停止</translation>
    </message>
    <message>
        <source>Laser Off</source>
        <translation>关激光</translation>
    </message>
    <message>
        <source>PRX is not connected, Do you want to reconnect PRX Device?</source>
        <translation>PRX未连接，要重新连接PRX设备吗？</translation>
    </message>
    <message>
        <source>ZF is not connected, Do you want to reconnect ZF Device?</source>
        <translation>ZF未连接，要重新连接ZF设备吗？</translation>
    </message>
    <message>
        <source>AF is not connected, Do you want to reconnect AF Device?</source>
        <translation>AF未连接，要重新连接AF设备吗？</translation>
    </message>
    <message>
        <source>No contour to process</source>
        <translation>没有可加工的轮廓</translation>
    </message>
    <message>
        <source>The zero point has not been initialized, system can not move</source>
        <translation>零点尚未初始化，系统无法移动</translation>
    </message>
    <message>
        <source>Break point is invalid</source>
        <translation>断点无效</translation>
    </message>
    <message>
        <source>Current break point position is not in X axis normal range, action can not start</source>
        <translation>当前断点位置超出X轴正常范围，无法开始动作</translation>
    </message>
    <message>
        <source>Current break point position is not in Y axis normal range, action can not start</source>
        <translation>当前断点位置超出Y轴正常范围，无法开始动作</translation>
    </message>
    <message>
        <source>B Axis dual servo is not synchronized, continue move?</source>
        <translation>B轴双伺服未同步，继续移动吗？</translation>
    </message>
    <message>
        <source>The HVT  is not enabled, Adjust flat is stopped</source>
        <translation>调高器未启用，调平已停止</translation>
    </message>
    <message>
        <source>The recent process will recovery, continue?</source>
        <translation>将恢复最近的加工，是否继续？</translation>
    </message>
    <message>
        <source>Fifo: %1</source>
        <translation>Fifo: %1</translation>
    </message>
    <message>
        <source>X: %1</source>
        <translation>X: %1</translation>
    </message>
    <message>
        <source>B: %1</source>
        <translation>B: %1</translation>
    </message>
    <message>
        <source>Y: %1</source>
        <translation>Y: %1</translation>
    </message>
    <message>
        <source>Y1: %1</source>
        <translation>Y1: %1</translation>
    </message>
    <message>
        <source>Y2: %1</source>
        <translation>Y2: %1</translation>
    </message>
    <message>
        <source>B1: %1</source>
        <translation>B1: %1</translation>
    </message>
    <message>
        <source>V: %1</source>
        <translation>V: %1</translation>
    </message>
    <message>
        <source>B2: %1</source>
        <translation>B2: %1</translation>
    </message>
    <message>
        <source>Process Number: %1</source>
        <translation>加工数量：%1</translation>
    </message>
    <message>
        <source>Cycle Index Number: %1</source>
        <translation>循环次数：%1</translation>
    </message>
    <message>
        <source>HVT: Disabled</source>
        <translation>调高器：禁用</translation>
    </message>
    <message>
        <source>HVT: %1</source>
        <translation>HVT: %1</translation>
    </message>
    <message>
        <source>Z: %1</source>
        <translation>Z: %1</translation>
    </message>
    <message>
        <source>ECH: Disabled</source>
        <translation>ECH：禁用</translation>
    </message>
    <message>
        <source>ECH: %1</source>
        <translation>ECH: %1</translation>
    </message>
    <message>
        <source>U: %1</source>
        <translation>U: %1</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Adv Select</source>
        <translation>高级选择</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>DI function (%1) is triggered</source>
        <translation>DI功能（%1）已触发</translation>
    </message>
    <message>
        <source>Holder %1 lay down failed, the process will be paused</source>
        <translation>托料架 %1 放下失败，加工将暂停</translation>
    </message>
    <message>
        <source>Holder %1 lay down failed, the move will be stopped</source>
        <translation>托料架 %1 放下失败，移动将停止</translation>
    </message>
    <message>
        <source>Please load graphics before add wrap</source>
        <translation>添加缠绕前请先加载图形</translation>
    </message>
    <message>
        <source>This tube do not support add wrap</source>
        <translation>此管材不支持缠绕</translation>
    </message>
    <message>
        <source>The drawing could not be wrapped: %1</source>
        <translation>无法缠绕图纸：%1</translation>
    </message>
    <message>
        <source>Coating...</source>
        <translation>缠绕中……</translation>
    </message>
    <message>
        <source>The part can not be built: %1</source>
        <translation>无法生成零件：%1</translation>
    </message>
    <message>
        <source>no cut of the part is left</source>
        <translation>零件上没有留下任何切割</translation>
    </message>
    <message>
        <source>Graph Create......</source>
        <translation>图形创建中……</translation>
    </message>
    <message>
        <source>montant</source>
        <translation>竖杆</translation>
    </message>
    <message>
        <source>surface pipe</source>
        <translation>扶手管</translation>
    </message>
    <message>
        <source>column</source>
        <translation>立柱</translation>
    </message>
    <message>
        <source>crosspiece</source>
        <translation>横档</translation>
    </message>
    <message>
        <source>The railing&apos;s %1 can not be built from these sizes</source>
        <translation>栏杆的%1无法按这些尺寸创建</translation>
    </message>
    <message>
        <source>The laser is disabled in the machine parameters (Laser Connect Type), no laser was switched on</source>
        <translation>机器参数中激光器已禁用（激光器连接类型），未开启激光</translation>
    </message>
    <message>
        <source>Laser On: PWM %1 %, %2 Hz</source>
        <translation>激光开：PWM %1 %，%2 Hz</translation>
    </message>
    <message>
        <source>Gas %1 Off</source>
        <translation>气体 %1 关</translation>
    </message>
    <message>
        <source>Gas %1 has no output port in the machine parameters, no gas was opened</source>
        <translation>机器参数中气体 %1 没有输出端口，未打开气体</translation>
    </message>
    <message>
        <source>Gas %1 On: %2</source>
        <translation>气体 %1 开：%2</translation>
    </message>
    <message>
        <source>No axis returns to the dock point: the machine parameters enable none</source>
        <translation>没有轴返回停靠点：机器参数未启用任何轴</translation>
    </message>
    <message>
        <source>Return to the dock point X: %1 Y: %2 B: %3</source>
        <translation>返回停靠点 X：%1 Y：%2 B：%3</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Graph files (*.tbf *.iges *.igs);;Tube Graph files (*.tbf);;IGES files (*.iges *.igs)</source>
        <translation>图形文件 (*.tbf *.iges *.igs);;管材图形文件 (*.tbf);;IGES 文件 (*.iges *.igs)</translation>
    </message>
    <message>
        <source>Graph files (*.dxf)</source>
        <translation>图形文件 (*.dxf)</translation>
    </message>
    <message>
        <source>Tube Graph files (*.tbf);;IGES files (*.iges *.igs)</source>
        <translation>管材图形文件 (*.tbf);;IGES 文件 (*.iges *.igs)</translation>
    </message>
    <message>
        <source>Graph files (*.tbf *.3dprj *.iges *.igs);;Tube Graph files (*.tbf);;Project files (*.3dprj);;IGES files (*.iges *.igs)</source>
        <translation>图形文件 (*.tbf *.3dprj *.iges *.igs);;管材图形文件 (*.tbf);;工程文件 (*.3dprj);;IGES 文件 (*.iges *.igs)</translation>
    </message>
    <message>
        <source>Tube Graph files (*.tbf)</source>
        <translation>管材图形文件 (*.tbf)</translation>
    </message>
    <message>
        <source>The part spans X %1 to %2 mm at the process origin X %3 mm, the X travel is %4 to %5 mm; the origin X is %6 + %7 - %8 - %9</source>
        <translation>零件在加工原点 X %3 mm 处的 X 范围为 %1 至 %2 mm，X 轴行程为 %4 至 %5 mm；原点 X = %6 + %7 - %8 - %9</translation>
    </message>
    <message>
        <source>%1 X Offset %2 Z Offset %3</source>
        <translation>%1 X偏移 %2 Z偏移 %3</translation>
    </message>
    <message>
        <source>%1 TubeManuOrigin RotateCenter X %2 Z %3</source>
        <translation>%1 管材手动原点 旋转中心 X %2 Z %3</translation>
    </message>
    <message>
        <source>%1 NewManuOrigin RotateCenter X %2 Z %3</source>
        <translation>%1 新手动原点 旋转中心 X %2 Z %3</translation>
    </message>
    <message>
        <source>%1 MultiPt OriginPt X %2 Z %3</source>
        <translation>%1 多点原点 X %2 Z %3</translation>
    </message>
    <message>
        <source>Manu End</source>
        <translation>手动加工结束</translation>
    </message>
    <message>
        <source>The run is not resumed: the motion card has not taken the pause, so the machine&apos;s motion is not known. Resume once the card has taken the pause, or use Stop.</source>
        <translation>运行未恢复：运动控制卡未接收暂停，机床的运动状态未知。请在运动控制卡接收暂停后再恢复，或使用“停止”。</translation>
    </message>
    <message>
        <source>Back and Forward are refused: the motion card has not taken the pause, so the machine&apos;s motion is not known. Use them once the card has taken the pause, or use Stop.</source>
        <translation>“后退”和“前进”被拒绝：运动控制卡未接收暂停，机床的运动状态未知。请在运动控制卡接收暂停后再使用，或使用“停止”。</translation>
    </message>
    <message>
        <source>The run does not go on: the motion card did not keep its place while it was lost, so the machine&apos;s position is not known. Home the axes first; the run then goes on from its record.</source>
        <translation>运行不继续：运动控制卡在连接丢失期间未保持其位置，机床的位置未知。请先使各轴回原点；之后运行将从其记录处继续。</translation>
    </message>
    <message>
        <source>No drawing was chosen to wrap: choose its DXF file in &quot;DXF File Path&quot;.</source>
        <translation>未选择要缠绕的图纸：请在“DXF文件路径”中选择其DXF文件。</translation>
    </message>
</context>
<context>
    <name>CTitledDlg</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CTranslatorManager</name>
    <message>
        <source>The translation %1 is missing or damaged; the texts stay in English</source>
        <translation>翻译文件 %1 缺失或损坏，文字保持英文</translation>
    </message>
</context>
<context>
    <name>CTubeGeneralEditCmd</name>
    <message>
        <source>Hole Tube</source>
        <translation>管材开孔</translation>
    </message>
    <message>
        <source>Coat Tube</source>
        <translation>管材缠绕</translation>
    </message>
</context>
<context>
    <name>CTubeSurfaceCorrectCmd</name>
    <message>
        <source>Set Surface-Center-Correction position</source>
        <translation>设置面中心校正位置</translation>
    </message>
</context>
<context>
    <name>CVirtualMachine</name>
    <message>
        <source>The step &quot;%1&quot; needs more arguments than it was given; it failed.</source>
        <translation>步骤“%1”所需参数多于给定参数，执行失败。</translation>
    </message>
    <message>
        <source>The card refused the motion items %1 times (result %2); the run is paused.</source>
        <translation>运动控制卡 %1 次拒绝运动数据（结果 %2），运行已暂停。</translation>
    </message>
    <message>
        <source>The card halted at the unknown work-part command %1; the run is paused.</source>
        <translation>运动控制卡停在未知的工件指令 %1，运行已暂停。</translation>
    </message>
    <message>
        <source>The %1 axis is not enabled, relative move can not process</source>
        <translation>%1轴未使能，无法相对移动</translation>
    </message>
    <message>
        <source>The %1 axis is not enabled, absolute move can not process</source>
        <translation>%1轴未使能，无法绝对移动</translation>
    </message>
    <message>
        <source>The %1 axis is not enabled, go origin can not process</source>
        <translation>%1轴未使能，无法回原点</translation>
    </message>
    <message>
        <source>Return Mark Pt</source>
        <translation>回标记点</translation>
    </message>
    <message>
        <source>mark point</source>
        <translation>标记点</translation>
    </message>
    <message>
        <source>Extension Axis Move Rel</source>
        <translation>扩展轴相对移动</translation>
    </message>
    <message>
        <source>Extension Axis Move Abs</source>
        <translation>扩展轴绝对移动</translation>
    </message>
    <message>
        <source>Axis Go Origin</source>
        <translation>轴回原点</translation>
    </message>
    <message>
        <source>extension axis</source>
        <translation>扩展轴</translation>
    </message>
    <message>
        <source>Set DO %1</source>
        <translation>设置DO %1</translation>
    </message>
    <message>
        <source>Set DA %1</source>
        <translation>设置DA %1</translation>
    </message>
    <message>
        <source>Set PWM</source>
        <translation>设置PWM</translation>
    </message>
    <message>
        <source>No work frame can be computed: the command hub has not registered it; the step failed.</source>
        <translation>无法计算工件坐标系：命令中心未登记，步骤失败。</translation>
    </message>
    <message>
        <source>Axis %1 is not an axis of the card; the move failed.</source>
        <translation>轴 %1 不是运动控制卡的轴，移动失败。</translation>
    </message>
    <message>
        <source>The move does not fit the card&apos;s pulse range; it failed.</source>
        <translation>移动超出运动控制卡的脉冲范围，失败。</translation>
    </message>
    <message>
        <source>The card did not confirm the move (result %1); it failed.</source>
        <translation>运动控制卡未确认移动（结果 %1），失败。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not confirmed (answer %2); the step failed.</source>
        <translation>“%1”未被确认（应答 %2），步骤失败。</translation>
    </message>
    <message>
        <source>Axis Move Rel Pulse X: %1, Y: %2, Z: %3 A: %4 Speed %5 Acc %6</source>
        <translation>轴相对移动脉冲 X：%1，Y：%2，Z：%3 A：%4 速度 %5 加速度 %6</translation>
    </message>
    <message>
        <source>Adjust Flat</source>
        <translation>调平</translation>
    </message>
    <message>
        <source>Seek Center</source>
        <translation>寻中</translation>
    </message>
    <message>
        <source>Rotate Mech Center</source>
        <translation>旋转机械中心</translation>
    </message>
    <message>
        <source>%1: %2 seek passes in fast mode, limited to %3</source>
        <translation>%1：快速模式寻找 %2 次，限制为 %3</translation>
    </message>
    <message>
        <source>Single Side Seek Center</source>
        <translation>单边寻中</translation>
    </message>
    <message>
        <source>Multi Pt Seek Center</source>
        <translation>多点寻中</translation>
    </message>
    <message>
        <source>Four Pt Seek Center</source>
        <translation>四点寻中</translation>
    </message>
    <message>
        <source>Four Pt Seek Center Start</source>
        <translation>四点寻中开始</translation>
    </message>
    <message>
        <source>Five Pt Level Seek Center</source>
        <translation>五点调平寻中</translation>
    </message>
    <message>
        <source>Five Pt Level Seek Center Start</source>
        <translation>五点调平寻中开始</translation>
    </message>
    <message>
        <source>Return to Rotate Center B </source>
        <translation>B回旋转中心 </translation>
    </message>
    <message>
        <source>Chuck clamp</source>
        <translation>卡盘夹紧</translation>
    </message>
    <message>
        <source>Chuck Clamp</source>
        <translation>卡盘夹紧</translation>
    </message>
    <message>
        <source>Wait Chuck Clamp Done</source>
        <translation>等待卡盘夹紧完成</translation>
    </message>
    <message>
        <source>Chuck loose</source>
        <translation>卡盘松开</translation>
    </message>
    <message>
        <source>Chuck Loose</source>
        <translation>卡盘松开</translation>
    </message>
    <message>
        <source>Wait Chuck Loose Done</source>
        <translation>等待卡盘松开完成</translation>
    </message>
    <message>
        <source>Holder lift up</source>
        <translation>托料架抬起</translation>
    </message>
    <message>
        <source>Holder Lift Up</source>
        <translation>托料架抬起</translation>
    </message>
    <message>
        <source>Holder lay down</source>
        <translation>托料架放下</translation>
    </message>
    <message>
        <source>Holder Lay Down</source>
        <translation>托料架放下</translation>
    </message>
    <message>
        <source>All holders lift up</source>
        <translation>全部托料架抬起</translation>
    </message>
    <message>
        <source>All Holder Lift Up</source>
        <translation>全部托料架抬起</translation>
    </message>
    <message>
        <source>Wait All Holder Lift Up Done</source>
        <translation>等待全部托料架抬起完成</translation>
    </message>
    <message>
        <source>All holders lay down</source>
        <translation>全部托料架放下</translation>
    </message>
    <message>
        <source>All Holder Lay Down</source>
        <translation>全部托料架放下</translation>
    </message>
    <message>
        <source>Wait All Holder Lay Down Done</source>
        <translation>等待全部托料架放下完成</translation>
    </message>
    <message>
        <source>The devices can not be %1 while the machine is busy (state %2), please stop process first</source>
        <translation>机床忙（状态 %2）时设备不能%1，请先停止加工</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>The axis index %1 of axis %2 is outside 0 to 15; the card&apos;s axis configuration was not written</source>
        <translation>轴 %2 的轴号 %1 不在 0 到 15 之间，未写入运动控制卡的轴配置</translation>
    </message>
    <message>
        <source>The auto-focus axis index %1 is not an axis of the extension card (0 to 3)</source>
        <translation>自动调焦轴号 %1 不是扩展卡的轴（0 到 3）</translation>
    </message>
    <message>
        <source>gives parameter %1 the value &quot;%2&quot;, which is no whole number of 32 bits</source>
        <translation>给参数 %1 的值“%2”不是32位整数</translation>
    </message>
    <message>
        <source>gives parameter %1 the value &quot;%2&quot;, which lies outside its range %3 to %4</source>
        <translation>给参数 %1 的值“%2”超出范围 %3 到 %4</translation>
    </message>
    <message>
        <source>gives parameter %1 the value &quot;%2&quot;, which is no number</source>
        <translation>给参数 %1 的值“%2”不是数字</translation>
    </message>
    <message>
        <source>PLC group &quot;%1&quot; refused, nothing of it runs: entry %2 &quot;%3&quot; %4</source>
        <translation>PLC组“%1”被拒绝，不执行任何内容：条目 %2“%3”%4</translation>
    </message>
    <message>
        <source>is no registered action</source>
        <translation>不是已登记的动作</translation>
    </message>
    <message>
        <source>has %1 parameters where the action takes %2</source>
        <translation>有 %1 个参数，而该动作需要 %2 个</translation>
    </message>
    <message>
        <source>names parameter %1 %2, which the action does not take there</source>
        <translation>指定参数 %1 为 %2，该动作在此不接受</translation>
    </message>
    <message>
        <source>Extend Y Axis Distance Length</source>
        <translation>Y轴延伸距离</translation>
    </message>
    <message>
        <source>Middle Chuck Loose</source>
        <translation>中卡盘松开</translation>
    </message>
    <message>
        <source>Wait Middle Chuck Loose Done</source>
        <translation>等待中卡盘松开完成</translation>
    </message>
    <message>
        <source>Return Dock Point</source>
        <translation>回停靠点</translation>
    </message>
    <message>
        <source>Return Mark Point</source>
        <translation>回标记点</translation>
    </message>
    <message>
        <source>Axis Wait Move Done</source>
        <translation>等待轴移动完成</translation>
    </message>
    <message>
        <source>Cut Head Start</source>
        <translation>切管头起点</translation>
    </message>
    <message>
        <source>Cut Head End</source>
        <translation>切管头终点</translation>
    </message>
    <message>
        <source>Feed Tube Stop Sensor Triggered</source>
        <translation>送料停止传感器已触发</translation>
    </message>
    <message>
        <source>Weld Seam Seek OK</source>
        <translation>寻焊缝成功</translation>
    </message>
    <message>
        <source>Weld Seam Seek Timeout Warning</source>
        <translation>寻焊缝超时报警</translation>
    </message>
    <message>
        <source>Weld Seam Seek Timeout Error</source>
        <translation>寻焊缝超时错误</translation>
    </message>
    <message>
        <source>There is no mark point %1, system can not move</source>
        <translation>不存在标记点 %1，系统无法移动</translation>
    </message>
    <message>
        <source>The %1 has not been initialized, system can not move</source>
        <translation>%1尚未初始化，系统无法移动</translation>
    </message>
    <message>
        <source>The focus move does not fit the device&apos;s range; it failed.</source>
        <translation>调焦移动超出设备范围，失败。</translation>
    </message>
    <message>
        <source>AF Write Parameter</source>
        <translation>AF写参数</translation>
    </message>
    <message>
        <source>AF Save Parameters</source>
        <translation>AF保存参数</translation>
    </message>
    <message>
        <source>AF Restart</source>
        <translation>AF重启</translation>
    </message>
    <message>
        <source>AF Jog</source>
        <translation>AF点动</translation>
    </message>
    <message>
        <source>AF Move To Focus Pos</source>
        <translation>AF移到焦点位置</translation>
    </message>
    <message>
        <source>AF Stop</source>
        <translation>AF停止</translation>
    </message>
    <message>
        <source>AF Go Origin</source>
        <translation>AF回原点</translation>
    </message>
    <message>
        <source>Extension Axis Stop</source>
        <translation>扩展轴停止</translation>
    </message>
    <message>
        <source>ZF Follow</source>
        <translation>ZF随动</translation>
    </message>
    <message>
        <source>ZF Lift Up</source>
        <translation>ZF抬起</translation>
    </message>
    <message>
        <source>ZF Jog</source>
        <translation>ZF点动</translation>
    </message>
    <message>
        <source>ZF Edge Follow</source>
        <translation>ZF边缘随动</translation>
    </message>
    <message>
        <source>ZF Jog Debug</source>
        <translation>ZF点动调试</translation>
    </message>
    <message>
        <source>ZF Move Rel</source>
        <translation>ZF相对移动</translation>
    </message>
    <message>
        <source>ZF Move Abs</source>
        <translation>ZF绝对移动</translation>
    </message>
    <message>
        <source>ZF Stop</source>
        <translation>ZF停止</translation>
    </message>
    <message>
        <source>ZF Go Origin</source>
        <translation>ZF回原点</translation>
    </message>
    <message>
        <source>ZF Set Mode</source>
        <translation>ZF设置模式</translation>
    </message>
    <message>
        <source>ZF Real Time Monitor</source>
        <translation>ZF实时监控</translation>
    </message>
    <message>
        <source>ZF Curve Sampling</source>
        <translation>ZF曲线采样</translation>
    </message>
    <message>
        <source>ZF Edge Seek</source>
        <translation>ZF寻边</translation>
    </message>
    <message>
        <source>ZF Vibration Restrain</source>
        <translation>ZF抑振</translation>
    </message>
    <message>
        <source>ZF Write Parameter</source>
        <translation>ZF写参数</translation>
    </message>
    <message>
        <source>HVT save parameters</source>
        <translation>调高器保存参数</translation>
    </message>
    <message>
        <source>ZF Save Parameters</source>
        <translation>ZF保存参数</translation>
    </message>
    <message>
        <source>ZF Restart</source>
        <translation>ZF重启</translation>
    </message>
    <message>
        <source>HVT factory reset</source>
        <translation>调高器恢复出厂设置</translation>
    </message>
    <message>
        <source>ZF Factory Reset</source>
        <translation>ZF恢复出厂设置</translation>
    </message>
    <message>
        <source>HVT start servo calibration</source>
        <translation>调高器开始伺服标定</translation>
    </message>
    <message>
        <source>ZF Servo Calibration</source>
        <translation>ZF伺服标定</translation>
    </message>
    <message>
        <source>ZF calibration without position</source>
        <translation>ZF无位置标定</translation>
    </message>
    <message>
        <source>ZF Calibrate</source>
        <translation>ZF标定</translation>
    </message>
    <message>
        <source>ZF calibration with position %1 um</source>
        <translation>ZF带位置标定 %1 um</translation>
    </message>
    <message>
        <source>HVT calibration done, the result is excellence</source>
        <translation>调高器标定完成，结果优秀</translation>
    </message>
    <message>
        <source>HVT calibration done, the result is good</source>
        <translation>调高器标定完成，结果良好</translation>
    </message>
    <message>
        <source>HVT calibration done, the result is bad</source>
        <translation>调高器标定完成，结果较差</translation>
    </message>
    <message>
        <source>The HVT calibration table could not be read (result %1); calib.csv is unchanged.</source>
        <translation>无法读取调高器标定表（结果 %1），calib.csv 未改变。</translation>
    </message>
    <message>
        <source>The HVT calibration table could not be written to calib.csv.</source>
        <translation>无法将调高器标定表写入 calib.csv。</translation>
    </message>
    <message>
        <source>SignalCorrection not enabled</source>
        <translation>信号校正未启用</translation>
    </message>
    <message>
        <source>SignalCorrection not executed, safePosition: %1, currentHeight: %2</source>
        <translation>未执行信号校正，安全位置：%1，当前高度：%2</translation>
    </message>
    <message>
        <source>SignalCorrection executed, safePosition: %1, currentHeight: %2</source>
        <translation>已执行信号校正，安全位置：%1，当前高度：%2</translation>
    </message>
    <message>
        <source>ZF Signal Correction</source>
        <translation>ZF信号校正</translation>
    </message>
    <message>
        <source>Signal Compenstation %1</source>
        <translation>信号补偿 %1</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>ZF Signal Compensation</source>
        <translation>ZF信号补偿</translation>
    </message>
    <message>
        <source>Stage %1 is no stage of a layer; the step failed.</source>
        <translation>阶段 %1 不是图层的阶段，步骤失败。</translation>
    </message>
    <message>
        <source>Gas type %1 does not exist; no gas was opened.</source>
        <translation>气体类型 %1 不存在，未开气。</translation>
    </message>
    <message>
        <source>Gas On</source>
        <translation>开气</translation>
    </message>
    <message>
        <source>Gas Off</source>
        <translation>关气</translation>
    </message>
    <message>
        <source>Side Protect Gas On</source>
        <translation>开侧吹保护气</translation>
    </message>
    <message>
        <source>Side Protect Gas Off</source>
        <translation>关侧吹保护气</translation>
    </message>
    <message>
        <source>Laser Gate On</source>
        <translation>打开激光闸门</translation>
    </message>
    <message>
        <source>Laser Gate Off</source>
        <translation>关闭激光闸门</translation>
    </message>
    <message>
        <source>Set Peak Current</source>
        <translation>设置峰值电流</translation>
    </message>
    <message>
        <source>Go origin</source>
        <translation>回原点</translation>
    </message>
    <message>
        <source>Axis Disable Soft Limit</source>
        <translation>轴关闭软限位</translation>
    </message>
    <message>
        <source>All Go Origin Start</source>
        <translation>全部回原点开始</translation>
    </message>
    <message>
        <source>Wait All Holder Lay Down</source>
        <translation>等待全部托料架放下</translation>
    </message>
    <message>
        <source>Y1/Y2 double driver disabled</source>
        <translation>Y1/Y2双驱已关闭</translation>
    </message>
    <message>
        <source>AF Wait Go Origin Done</source>
        <translation>AF等待回原点完成</translation>
    </message>
    <message>
        <source>ZF Wait Go Origin Done</source>
        <translation>ZF等待回原点完成</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin</source>
        <translation>扩展U轴回原点</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin</source>
        <translation>扩展V轴回原点</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin Done</source>
        <translation>扩展U轴回原点完成</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin Done</source>
        <translation>扩展V轴回原点完成</translation>
    </message>
    <message>
        <source>Wait All Holder Lift Up</source>
        <translation>等待全部托料架抬起</translation>
    </message>
    <message>
        <source>All Go Origin Done</source>
        <translation>全部回原点完成</translation>
    </message>
    <message>
        <source>Axis Move to Rotate Center</source>
        <translation>轴移到旋转中心</translation>
    </message>
    <message>
        <source>Axis Move to Rotate Center Done</source>
        <translation>轴移到旋转中心完成</translation>
    </message>
    <message>
        <source>Follower go origin</source>
        <translation>调高器回原点</translation>
    </message>
    <message>
        <source>ZF Go Origin Start</source>
        <translation>ZF回原点开始</translation>
    </message>
    <message>
        <source>ZF Go Origin Done</source>
        <translation>ZF回原点完成</translation>
    </message>
    <message>
        <source>Ext axis go origin</source>
        <translation>扩展轴回原点</translation>
    </message>
    <message>
        <source>ZF Move To Safe Pos</source>
        <translation>ZF移到安全位置</translation>
    </message>
    <message>
        <source>ZF Wait Move Done</source>
        <translation>ZF等待移动完成</translation>
    </message>
    <message>
        <source>Ext Axis %1 Go Origin</source>
        <translation>扩展轴 %1 回原点</translation>
    </message>
    <message>
        <source>Ext Axis Wait Move Done</source>
        <translation>扩展轴等待移动完成</translation>
    </message>
    <message>
        <source>Follower calibration</source>
        <translation>调高器标定</translation>
    </message>
    <message>
        <source>The safe position %1 is beyond the follower&apos;s range, the calibration can not start</source>
        <translation>安全位置 %1 超出调高器范围，无法开始标定</translation>
    </message>
    <message>
        <source>HVT start calibration</source>
        <translation>调高器开始标定</translation>
    </message>
    <message>
        <source>HVT calibration Done</source>
        <translation>调高器标定完成</translation>
    </message>
    <message>
        <source>ZF Open Suppression</source>
        <translation>ZF开启抑制</translation>
    </message>
    <message>
        <source>Sensor is valid, the axis does not need move</source>
        <translation>传感器有效，轴无需移动</translation>
    </message>
    <message>
        <source>Sensor is not valid, the axis start move</source>
        <translation>传感器无效，轴开始移动</translation>
    </message>
    <message>
        <source>Wait sensor is valid, the axis stop move</source>
        <translation>等待传感器有效，轴停止移动</translation>
    </message>
    <message>
        <source>Axis move done, and sensor is not valid, the process failed</source>
        <translation>轴移动完成但传感器无效，流程失败</translation>
    </message>
    <message>
        <source>The axis %1 does not exist, its switch can not be waited for</source>
        <translation>轴 %1 不存在，无法等待其切换</translation>
    </message>
    <message>
        <source>The firmware can not be downloaded while the machine is busy (state %1), please stop process first</source>
        <translation>机床忙（状态 %1）时无法下载固件，请先停止加工</translation>
    </message>
    <message>
        <source>ZF Correct Signal</source>
        <translation>ZF校正信号</translation>
    </message>
    <message>
        <source>HVT set signal compensation</source>
        <translation>调高器设置信号补偿</translation>
    </message>
    <message>
        <source>chuck</source>
        <translation>卡盘</translation>
    </message>
    <message>
        <source>holder</source>
        <translation>托料架</translation>
    </message>
    <message>
        <source>Wait Holder Lift Up Done</source>
        <translation>等待托料架抬起完成</translation>
    </message>
    <message>
        <source>Wait Holder Lay Down Done</source>
        <translation>等待托料架放下完成</translation>
    </message>
    <message>
        <source>Start Loop</source>
        <translation>开始循环</translation>
    </message>
    <message>
        <source>jump index</source>
        <translation>跳转序号</translation>
    </message>
    <message>
        <source>Start Loop %1 / %2</source>
        <translation>开始循环 %1 / %2</translation>
    </message>
    <message>
        <source>ZF Move To Safe Position</source>
        <translation>ZF移到安全位置</translation>
    </message>
    <message>
        <source>X Axis Move To Avoid Position</source>
        <translation>X轴移到避让位置</translation>
    </message>
    <message>
        <source>Main Chuck Loose</source>
        <translation>主卡盘松开</translation>
    </message>
    <message>
        <source>Tail Chuck Loose</source>
        <translation>尾卡盘松开</translation>
    </message>
    <message>
        <source>Wait X1 Axis Move Done</source>
        <translation>等待X1轴移动完成</translation>
    </message>
    <message>
        <source>Wait X Axis Move Done</source>
        <translation>等待X轴移动完成</translation>
    </message>
    <message>
        <source>Wait Main Chuck Loose Done</source>
        <translation>等待主卡盘松开完成</translation>
    </message>
    <message>
        <source>Wait Tail Chuck Loose Done</source>
        <translation>等待尾卡盘松开完成</translation>
    </message>
    <message>
        <source>Enable %1 Axis</source>
        <translation>使能%1轴</translation>
    </message>
    <message>
        <source>Wait Enable %1 Axis Done</source>
        <translation>等待%1轴使能完成</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin</source>
        <translation>Y2轴回原点</translation>
    </message>
    <message>
        <source>Wait Y2 Axis Go Origin Done</source>
        <translation>等待Y2轴回原点完成</translation>
    </message>
    <message>
        <source>Wait Y2 Axis Move Done</source>
        <translation>等待Y2轴移动完成</translation>
    </message>
    <message>
        <source>B2/B3 double driver disabled</source>
        <translation>B2/B3双驱已关闭</translation>
    </message>
    <message>
        <source>B1/B2 double driver disabled</source>
        <translation>B1/B2双驱已关闭</translation>
    </message>
    <message>
        <source>B2, B3, Y3 Axis Go Origin</source>
        <translation>B2、B3、Y3轴回原点</translation>
    </message>
    <message>
        <source>B1, B2, Y1 Axis Go Origin</source>
        <translation>B1、B2、Y1轴回原点</translation>
    </message>
    <message>
        <source>Wait B2, B3, Y3 Axis Go Origin Done</source>
        <translation>等待B2、B3、Y3轴回原点完成</translation>
    </message>
    <message>
        <source>Wait B1, B2, Y1 Axis Go Origin Done</source>
        <translation>等待B1、B2、Y1轴回原点完成</translation>
    </message>
    <message>
        <source>B2/B3 double driver enabled</source>
        <translation>B2/B3双驱已启用</translation>
    </message>
    <message>
        <source>B1/B2 double driver enabled</source>
        <translation>B1/B2双驱已启用</translation>
    </message>
    <message>
        <source>X Axis Move To Cut Position</source>
        <translation>X轴移到切割位置</translation>
    </message>
    <message>
        <source>Switch to tail mode</source>
        <translation>切换到尾料模式</translation>
    </message>
    <message>
        <source>Y2 Axis Move To Tail Mode Position</source>
        <translation>Y2轴移到尾料模式位置</translation>
    </message>
    <message>
        <source>Switch To Tail Mode Done</source>
        <translation>切换尾料模式完成</translation>
    </message>
    <message>
        <source>Switch to normal mode</source>
        <translation>切换到常规模式</translation>
    </message>
    <message>
        <source>Y2 Axis Move To Normal Mode Position</source>
        <translation>Y2轴移到常规模式位置</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin</source>
        <translation>Y3轴回原点</translation>
    </message>
    <message>
        <source>Wait Y3 Axis Go Origin Done</source>
        <translation>等待Y3轴回原点完成</translation>
    </message>
    <message>
        <source>Y3 Axis Move To Dock Position %1</source>
        <translation>Y3轴移到停靠位置 %1</translation>
    </message>
    <message>
        <source>Wait Y3 Axis Move Done</source>
        <translation>等待Y3轴移动完成</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin</source>
        <translation>Y1轴回原点</translation>
    </message>
    <message>
        <source>Wait Y1 Axis Go Origin Done</source>
        <translation>等待Y1轴回原点完成</translation>
    </message>
    <message>
        <source>Y1 Axis Move To Cut StartPosition</source>
        <translation>Y1轴移到切割起始位置</translation>
    </message>
    <message>
        <source>Wait Y1 Axis Move Done</source>
        <translation>等待Y1轴移动完成</translation>
    </message>
    <message>
        <source>Switch To Normal Mode Done</source>
        <translation>切换常规模式完成</translation>
    </message>
    <message>
        <source>Change of the enabled axis</source>
        <translation>切换使能轴</translation>
    </message>
    <message>
        <source>The machine type %1 does not switch to the %2 axis, its switch would be waited for without end; set the axis to Disabled or choose a three-chuck machine type</source>
        <translation>机床类型 %1 不会切换到%2轴，将无限等待其切换；请将该轴设为禁用或选择三卡盘机床类型</translation>
    </message>
    <message>
        <source>%1: the %2 %3 does not exist; the action failed.</source>
        <translation>%1：%2 %3 不存在，动作失败。</translation>
    </message>
    <message>
        <source>Open DO %1</source>
        <translation>打开DO %1</translation>
    </message>
    <message>
        <source>Close DO %1</source>
        <translation>关闭DO %1</translation>
    </message>
    <message>
        <source>Wait DI On</source>
        <translation>等待DI有效</translation>
    </message>
    <message>
        <source>time-out handling</source>
        <translation>超时处理</translation>
    </message>
    <message>
        <source>Open DA</source>
        <translation>打开DA</translation>
    </message>
    <message>
        <source>DA channel</source>
        <translation>DA通道</translation>
    </message>
    <message>
        <source>Open DA %1</source>
        <translation>打开DA %1</translation>
    </message>
    <message>
        <source>Close DA</source>
        <translation>关闭DA</translation>
    </message>
    <message>
        <source>Close DA %1</source>
        <translation>关闭DA %1</translation>
    </message>
    <message>
        <source>Open Gas</source>
        <translation>开气</translation>
    </message>
    <message>
        <source>gas type</source>
        <translation>气体类型</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>打开%1</translation>
    </message>
    <message>
        <source>Y axis may have the risk of clash, the middle chuck can not clamp</source>
        <translation>Y轴可能有碰撞风险，中卡盘不能夹紧</translation>
    </message>
    <message>
        <source>The Y axis soft limit does not fit the card&apos;s pulse range; it was not written.</source>
        <translation>Y轴软限位超出运动控制卡的脉冲范围，未写入。</translation>
    </message>
    <message>
        <source>Process Stop</source>
        <translation>加工停止</translation>
    </message>
    <message>
        <source>Laser Off</source>
        <translation>关激光</translation>
    </message>
    <message>
        <source>Close Protect Gas</source>
        <translation>关闭保护气</translation>
    </message>
    <message>
        <source>Close DO</source>
        <translation>关闭DO</translation>
    </message>
    <message>
        <source>ZF Move to Safe Position</source>
        <translation>ZF移到安全位置</translation>
    </message>
    <message>
        <source>All Stop Done</source>
        <translation>全部停止完成</translation>
    </message>
    <message>
        <source>Close Follow Done Control DO</source>
        <translation>关闭随动完成控制DO</translation>
    </message>
    <message>
        <source>All Pause Done</source>
        <translation>全部暂停完成</translation>
    </message>
    <message>
        <source>Start Back/Forward Manu</source>
        <translation>开始手动前进/后退</translation>
    </message>
    <message>
        <source>Back/Forward Manu Done</source>
        <translation>手动前进/后退完成</translation>
    </message>
    <message>
        <source>curContourID: %1</source>
        <translation>当前轮廓ID：%1</translation>
    </message>
    <message>
        <source>Resume Fifo(%1)</source>
        <translation>恢复Fifo(%1)</translation>
    </message>
    <message>
        <source>Cut ZF Open Suppression</source>
        <translation>切割ZF开启抑制</translation>
    </message>
    <message>
        <source>Cut ZF Follow</source>
        <translation>切割ZF随动</translation>
    </message>
    <message>
        <source>Cut Set Peak Current</source>
        <translation>切割设置峰值电流</translation>
    </message>
    <message>
        <source>Open Protect Gas</source>
        <translation>打开保护气</translation>
    </message>
    <message>
        <source>Cut Gas On</source>
        <translation>切割开气</translation>
    </message>
    <message>
        <source>AF Move To Focus Pos Done</source>
        <translation>AF移到焦点位置完成</translation>
    </message>
    <message>
        <source>Cut ZF Wait Follow Done</source>
        <translation>切割ZF等待随动完成</translation>
    </message>
    <message>
        <source>Cut Head Fixed Height</source>
        <translation>切割头定高</translation>
    </message>
    <message>
        <source>Cut Laser On</source>
        <translation>切割开激光</translation>
    </message>
    <message>
        <source>%1 Gas On</source>
        <translation>%1开气</translation>
    </message>
    <message>
        <source>%1 Set Peak Current</source>
        <translation>%1设置峰值电流</translation>
    </message>
    <message>
        <source>%1 ZF Follow</source>
        <translation>%1 ZF随动</translation>
    </message>
    <message>
        <source>%1 ZF Wait Follow Done</source>
        <translation>%1 ZF等待随动完成</translation>
    </message>
    <message>
        <source>%1 Laser On</source>
        <translation>%1开激光</translation>
    </message>
    <message>
        <source>%1 ZF Gradual Move</source>
        <translation>%1 ZF渐进移动</translation>
    </message>
    <message>
        <source>%1 ZF Wait Gradual Move Done</source>
        <translation>%1 ZF等待渐进移动完成</translation>
    </message>
    <message>
        <source>Cut ZF Edge Follow</source>
        <translation>切割ZF边缘随动</translation>
    </message>
    <message>
        <source>Cut ZF Wait Edge Follow Start</source>
        <translation>切割ZF等待边缘随动开始</translation>
    </message>
    <message>
        <source>Lay Down Tube Offloader</source>
        <translation>放下下料架</translation>
    </message>
    <message>
        <source>Find Height ZF Follow Done</source>
        <translation>寻高ZF随动完成</translation>
    </message>
    <message>
        <source>Save Current Follow Position</source>
        <translation>保存当前随动位置</translation>
    </message>
    <message>
        <source>Find Height ZF Follow</source>
        <translation>寻高ZF随动</translation>
    </message>
    <message>
        <source>Resume Interp</source>
        <translation>恢复插补</translation>
    </message>
    <message>
        <source>Return Record Pos</source>
        <translation>回记录位置</translation>
    </message>
    <message>
        <source>Main Chuck Clamp</source>
        <translation>主卡盘夹紧</translation>
    </message>
    <message>
        <source>Wait Main Chuck Clamp Done</source>
        <translation>等待主卡盘夹紧完成</translation>
    </message>
    <message>
        <source>Aux Clutch Loose</source>
        <translation>辅助夹爪松开</translation>
    </message>
    <message>
        <source>Wait Aux Clutch Loose Done</source>
        <translation>等待辅助夹爪松开完成</translation>
    </message>
    <message>
        <source>Afer Main Chuck Loose, Y1 Axis Move To Position %1</source>
        <translation>主卡盘松开后，Y1轴移到位置 %1</translation>
    </message>
    <message>
        <source>Contour %1 has no recorded &quot;%2&quot;: the run is paused instead of moving Y to 0.</source>
        <translation>轮廓 %1 没有记录的“%2”：运行已暂停，而不是将Y移到0。</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp</source>
        <translation>翻转夹爪夹紧</translation>
    </message>
    <message>
        <source>Wait Tube Flip Clutch Clamp Done</source>
        <translation>等待翻转夹爪夹紧完成</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose</source>
        <translation>翻转夹爪松开</translation>
    </message>
    <message>
        <source>Wait Tube Flip Clutch Loose Done</source>
        <translation>等待翻转夹爪松开完成</translation>
    </message>
    <message>
        <source>Aux Clutch Clamp</source>
        <translation>辅助夹爪夹紧</translation>
    </message>
    <message>
        <source>Wait Aux Clutch Clamp Done</source>
        <translation>等待辅助夹爪夹紧完成</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp</source>
        <translation>尾卡盘夹紧</translation>
    </message>
    <message>
        <source>Wait Tail Chuck Clamp Done</source>
        <translation>等待尾卡盘夹紧完成</translation>
    </message>
    <message>
        <source>Y1 Axis Move To Cut Start Position %1</source>
        <translation>Y1轴移到切割起始位置 %1</translation>
    </message>
    <message>
        <source>Y1 Axis Move To Position %1</source>
        <translation>Y1轴移到位置 %1</translation>
    </message>
    <message>
        <source>This machine type never reports the Y2, Y3 and B3 drives switched in: the tail axis change would wait for ever, the run is paused.</source>
        <translation>此机床类型从不报告Y2、Y3和B3驱动已切入：尾料轴切换将永远等待，运行已暂停。</translation>
    </message>
    <message>
        <source>Y1 Axis Move To Axis Change Position %1</source>
        <translation>Y1轴移到换轴位置 %1</translation>
    </message>
    <message>
        <source>Y2 Axis Move To Tail Mode Start Position</source>
        <translation>Y2轴移到尾料模式起始位置</translation>
    </message>
    <message>
        <source>Y3 Axis Move To Position %1</source>
        <translation>Y3轴移到位置 %1</translation>
    </message>
    <message>
        <source>Wait X, B3 and Y3 Axis Move Done</source>
        <translation>等待X、B3和Y3轴移动完成</translation>
    </message>
    <message>
        <source>Y1 Axis Move To Cut Start Position</source>
        <translation>Y1轴移到切割起始位置</translation>
    </message>
    <message>
        <source>The planned number of parts has been completed,the system is paused!</source>
        <translation>已完成计划零件数，系统已暂停！</translation>
    </message>
    <message>
        <source>The planned number of parts has been completed,the system is stop!</source>
        <translation>已完成计划零件数，系统已停止！</translation>
    </message>
    <message>
        <source>The planned number of parts has been completed,continue processing!</source>
        <translation>已完成计划零件数，继续加工！</translation>
    </message>
    <message>
        <source>All Process Done</source>
        <translation>全部加工完成</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp</source>
        <translation>中卡盘夹紧</translation>
    </message>
    <message>
        <source>Wait Middle Chuck Clamp Done</source>
        <translation>等待中卡盘夹紧完成</translation>
    </message>
    <message>
        <source>Start Fifo Manu</source>
        <translation>开始Fifo手动</translation>
    </message>
    <message>
        <source>Fifo Manu Done</source>
        <translation>Fifo手动完成</translation>
    </message>
    <message>
        <source>Move To Fixed Start Y Position</source>
        <translation>移到固定Y起始位置</translation>
    </message>
    <message>
        <source>VM Interp Start</source>
        <translation>虚拟机插补开始</translation>
    </message>
    <message>
        <source>Feed Tube Axis Move to Dock Position</source>
        <translation>送料轴移到停靠位置</translation>
    </message>
    <message>
        <source>Feed Tube Axis Move to Dock Position Done</source>
        <translation>送料轴移到停靠位置完成</translation>
    </message>
    <message>
        <source>Check Press Tube After Feed Tube Axis Return Dock Position</source>
        <translation>送料轴回停靠位置后检查压管</translation>
    </message>
    <message>
        <source>Open Auto Load Tube Output</source>
        <translation>打开自动上料输出</translation>
    </message>
    <message>
        <source>After Auto Load Tube Done Output</source>
        <translation>自动上料完成输出</translation>
    </message>
    <message>
        <source>Wait Delay</source>
        <translation>等待延时</translation>
    </message>
    <message>
        <source>Move To Fixed Start Y Position Done</source>
        <translation>移到固定Y起始位置完成</translation>
    </message>
    <message>
        <source>Close Auto Load Tube Output</source>
        <translation>关闭自动上料输出</translation>
    </message>
    <message>
        <source>Close After Auto Load Tube Done Output</source>
        <translation>关闭自动上料完成输出</translation>
    </message>
    <message>
        <source>Block Tube Axis Move To Block Position</source>
        <translation>挡料轴移到挡料位置</translation>
    </message>
    <message>
        <source>Slag Remove Axis Return To Dual Servo Sync Position</source>
        <translation>除渣轴回双伺服同步位置</translation>
    </message>
    <message>
        <source>Slag Remove Axis Return To Dual Servo Sync Position Done</source>
        <translation>除渣轴回双伺服同步位置完成</translation>
    </message>
    <message>
        <source>Block Tube Axis Move To Block Position Done</source>
        <translation>挡料轴移到挡料位置完成</translation>
    </message>
    <message>
        <source>Main Chuck Loose Done</source>
        <translation>主卡盘松开完成</translation>
    </message>
    <message>
        <source>Feed Tube Axis Move To Block Position</source>
        <translation>送料轴移到挡料位置</translation>
    </message>
    <message>
        <source>Feed Tube Axis Move To Block Position Done</source>
        <translation>送料轴移到挡料位置完成</translation>
    </message>
    <message>
        <source>Feed Tube Axis Stop</source>
        <translation>送料轴停止</translation>
    </message>
    <message>
        <source>Feed Tube Axis Stop Done</source>
        <translation>送料轴停止完成</translation>
    </message>
    <message>
        <source>Feed Tube Axis Move Back</source>
        <translation>送料轴回退</translation>
    </message>
    <message>
        <source>Feed Tube Axis Move Back Done</source>
        <translation>送料轴回退完成</translation>
    </message>
    <message>
        <source>Main Chuck Clamp Done</source>
        <translation>主卡盘夹紧完成</translation>
    </message>
    <message>
        <source>Block Tube Axis Move Back</source>
        <translation>挡料轴回退</translation>
    </message>
    <message>
        <source>Block Tube Axis Move Back Done</source>
        <translation>挡料轴回退完成</translation>
    </message>
    <message>
        <source>Y1/Y2 double driver enabled</source>
        <translation>Y1/Y2双驱已启用</translation>
    </message>
    <message>
        <source>Open Clear Dust</source>
        <translation>打开清灰</translation>
    </message>
    <message>
        <source>Close Clear Dust</source>
        <translation>关闭清灰</translation>
    </message>
    <message>
        <source>Slag Remove Axis Return To Dock Position</source>
        <translation>除渣轴回停靠位置</translation>
    </message>
    <message>
        <source>Slag Remove Axis Return To Dock Position Done</source>
        <translation>除渣轴回停靠位置完成</translation>
    </message>
    <message>
        <source>%1 refused: the machine is busy (state %2)</source>
        <translation>%1被拒绝：机床忙（状态 %2）</translation>
    </message>
    <message>
        <source>Return to the mark point</source>
        <translation>回到标记点</translation>
    </message>
    <message>
        <source>Return to the dock point</source>
        <translation>回到停靠点</translation>
    </message>
    <message>
        <source>Return to the rotation centre</source>
        <translation>回到旋转中心</translation>
    </message>
    <message>
        <source>Return to the mechanical centre</source>
        <translation>回到机械中心</translation>
    </message>
    <message>
        <source>%1 %2 is outside the axis travel %3 to %4</source>
        <translation>%1 %2 超出轴行程 %3 到 %4</translation>
    </message>
    <message>
        <source>a value is not a finite number</source>
        <translation>有一个值不是有限数</translation>
    </message>
    <message>
        <source>laser power %1 is outside 0 to %2</source>
        <translation>激光功率 %1 超出 0 到 %2</translation>
    </message>
    <message>
        <source>cross width %1 is not above 0</source>
        <translation>十字宽度 %1 不大于0</translation>
    </message>
    <message>
        <source>mark speed %1 is not above 0</source>
        <translation>打标速度 %1 不大于0</translation>
    </message>
    <message>
        <source>Mark Cross</source>
        <translation>标记十字</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1被拒绝：%2</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>Wait ZF Follow Done</source>
        <translation>等待ZF随动完成</translation>
    </message>
    <message>
        <source>Y Axis Start Seek Head</source>
        <translation>Y轴开始寻管头</translation>
    </message>
    <message>
        <source>Y Axis Seek Head Done</source>
        <translation>Y轴寻管头完成</translation>
    </message>
    <message>
        <source>ZF Move Up</source>
        <translation>ZF上移</translation>
    </message>
    <message>
        <source>Wait ZF Move Up Done</source>
        <translation>等待ZF上移完成</translation>
    </message>
    <message>
        <source>Y Axis Move To Head Offset Position</source>
        <translation>Y轴移到管头偏移位置</translation>
    </message>
    <message>
        <source>Y Axis Move Done</source>
        <translation>Y轴移动完成</translation>
    </message>
    <message>
        <source>After Seek Tube Head Done, Open DO</source>
        <translation>寻管头完成后打开DO</translation>
    </message>
    <message>
        <source>Seek Tube Head Done</source>
        <translation>寻管头完成</translation>
    </message>
    <message>
        <source>Seek Index %1: the axis stopped without finding the tube&apos;s edge, seek failed</source>
        <translation>寻找序号 %1：轴停止但未找到管材边缘，寻找失败</translation>
    </message>
    <message>
        <source>Adv Seek Index %1: Seek Center Max X Pos %2, Z Pos %3</source>
        <translation>高级寻找序号 %1：寻中最大X位置 %2，Z位置 %3</translation>
    </message>
    <message>
        <source>Adv Seek Index %1: Seek Center Min X Pos %2, Z Pos %3</source>
        <translation>高级寻找序号 %1：寻中最小X位置 %2，Z位置 %3</translation>
    </message>
    <message>
        <source>Seek Index %1: Seek Center Max X Pos %2, Z Pos %3</source>
        <translation>寻找序号 %1：寻中最大X位置 %2，Z位置 %3</translation>
    </message>
    <message>
        <source>Seek Index %1: Seek Center Min X Pos %2, Z Pos %3</source>
        <translation>寻找序号 %1：寻中最小X位置 %2，Z位置 %3</translation>
    </message>
    <message>
        <source>Seek Center Start Pos %1</source>
        <translation>寻中起始位置 %1</translation>
    </message>
    <message>
        <source>actSeekCenterMove2StartPos %1</source>
        <translation>actSeekCenterMove2StartPos %1</translation>
    </message>
    <message>
        <source>Seek Index %1 Center Pos %2, Tube Width %3</source>
        <translation>寻找序号 %1 中心位置 %2，管宽 %3</translation>
    </message>
    <message>
        <source>Move To First Side Center Pos %1</source>
        <translation>移到第一面中心位置 %1</translation>
    </message>
    <message>
        <source>Seek length is larger than max tube head seek length, seek failed</source>
        <translation>寻找长度超过最大寻管头长度，寻找失败</translation>
    </message>
    <message>
        <source>Seek Head Y Pos %1</source>
        <translation>寻管头Y位置 %1</translation>
    </message>
    <message>
        <source>actAdjustFlatInit %1</source>
        <translation>actAdjustFlatInit %1</translation>
    </message>
    <message>
        <source>actAdjustFlatXJog %1</source>
        <translation>actAdjustFlatXJog %1</translation>
    </message>
    <message>
        <source>Rec Step %1: X Pos %2, Z Pos %3</source>
        <translation>记录步骤 %1：X位置 %2，Z位置 %3</translation>
    </message>
    <message>
        <source>X Move Failed, Seek End</source>
        <translation>X移动失败，寻找结束</translation>
    </message>
    <message>
        <source>Rotate Angle is %1</source>
        <translation>旋转角度为 %1</translation>
    </message>
    <message>
        <source>Seek tube head</source>
        <translation>寻管头</translation>
    </message>
    <message>
        <source>After Seek Tube Head, Open DO</source>
        <translation>寻管头后打开DO</translation>
    </message>
    <message>
        <source>Basic load tube</source>
        <translation>基础上料</translation>
    </message>
    <message>
        <source>Y Axis Move To Load Tube Basic Position %1</source>
        <translation>Y轴移到上料基准位置 %1</translation>
    </message>
    <message>
        <source>Wait Y Axis Move Done</source>
        <translation>等待Y轴移动完成</translation>
    </message>
    <message>
        <source>After Basic Load Tube Done, Open DO</source>
        <translation>基础上料完成后打开DO</translation>
    </message>
    <message>
        <source>Seek weld seam</source>
        <translation>寻焊缝</translation>
    </message>
    <message>
        <source>The weld seam seek values do not fit the card&apos;s pulse range; the seek was not started.</source>
        <translation>寻焊缝数值超出运动控制卡的脉冲范围，未开始寻找。</translation>
    </message>
    <message>
        <source>Start Seek Weld Seam</source>
        <translation>开始寻焊缝</translation>
    </message>
    <message>
        <source>The height change %1 mm of the arc-marking stretch of contour %2 does not fit the follower&apos;s curve data; the run is paused.</source>
        <translation>轮廓 %2 的弧线标记段中 %1 mm 的高度变化超出调高器曲线数据的范围，运行已暂停。</translation>
    </message>
    <message>
        <source>The follower refused the curve data of the arc-marking stretch of contour %1 %2 times (result %3); the run is paused.</source>
        <translation>调高器 %2 次拒绝轮廓 %1 的弧线标记段的曲线数据（结果 %3），运行已暂停。</translation>
    </message>
    <message>
        <source>The follower&apos;s reply to a curve data batch of the arc-marking stretch of contour %1 was lost (result %2) and whether it took the batch cannot be told; the run is paused.</source>
        <translation>调高器对轮廓 %1 的弧线标记段的一批曲线数据的应答丢失（结果 %2），无法判断它是否已接收这批数据；运行已暂停。</translation>
    </message>
    <message>
        <source>The run is ended in the program, but the motion card never took the stop: the machine&apos;s motion is not known. Use the emergency stop. Connecting the devices again stops and clears the card&apos;s FIFO first.</source>
        <translation>运行已在程序中结束，但运动控制卡从未接收停止：机床的运动状态未知。请使用急停。重新连接设备时将首先停止并清空运动控制卡的FIFO。</translation>
    </message>
    <message>
        <source>The motion card was reached again after it was lost, but it did not keep its place (%1): the machine&apos;s position is not known. Home the axes before the run goes on.</source>
        <translation>运动控制卡在连接丢失后重新连接，但未保持其位置（%1）：机床的位置未知。请先使各轴回原点，再继续运行。</translation>
    </message>
    <message>
        <source>The motion card refused the pause (result %1): the machine&apos;s motion is not known. Use the emergency stop. The pause goes to the card again until it takes it. Stop replaces it with a stop, which also waits until the card takes it; a second Stop ends the run in the program.</source>
        <translation>运动控制卡拒绝了暂停（结果 %1）：机床的运动状态未知。请使用急停。将反复向运动控制卡发送暂停，直至其接收。按“停止”则改为停止，停止同样等待运动控制卡接收；再按一次“停止”则在程序中结束运行。</translation>
    </message>
    <message>
        <source>The motion card is lost or does not answer and has not taken the pause: the machine&apos;s motion is not known. Use the emergency stop. The pause goes to the card as soon as it answers again. Stop replaces it with a stop, which also waits until the card takes it; a second Stop ends the run in the program.</source>
        <translation>运动控制卡连接丢失或无应答，未接收暂停：机床的运动状态未知。请使用急停。运动控制卡一恢复应答即向其发送暂停。按“停止”则改为停止，停止同样等待运动控制卡接收；再按一次“停止”则在程序中结束运行。</translation>
    </message>
    <message>
        <source>The motion card refused the stop (result %1): the machine&apos;s motion is not known. Use the emergency stop. The stop goes to the card again until it takes it; Stop ends the run in the program.</source>
        <translation>运动控制卡拒绝了停止（结果 %1）：机床的运动状态未知。请使用急停。将反复向运动控制卡发送停止，直至其接收；按“停止”则在程序中结束运行。</translation>
    </message>
    <message>
        <source>The motion card is lost or does not answer and has not taken the stop: the machine&apos;s motion is not known. Use the emergency stop. The stop goes to the card as soon as it answers again; Stop ends the run in the program.</source>
        <translation>运动控制卡连接丢失或无应答，未接收停止：机床的运动状态未知。请使用急停。运动控制卡一恢复应答即向其发送停止；按“停止”则在程序中结束运行。</translation>
    </message>
</context>
<context>
    <name>CWarningFrame</name>
    <message>
        <source>All warnings are clear</source>
        <translation>所有报警已清除</translation>
    </message>
    <message>
        <source>E%1    %2</source>
        <translation>E%1    %2</translation>
    </message>
    <message>
        <source>E%1-%2</source>
        <translation>E%1-%2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Clear Warning</source>
        <translation>清除报警</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>重新连接</translation>
    </message>
    <message>
        <source>Axis X servo alarm</source>
        <translation>X轴伺服报警</translation>
    </message>
    <message>
        <source>Axis Y servo alarm</source>
        <translation>Y轴伺服报警</translation>
    </message>
    <message>
        <source>Axis B2 servo alarm</source>
        <translation>B2轴伺服报警</translation>
    </message>
    <message>
        <source>Axis B1 servo alarm</source>
        <translation>B1轴伺服报警</translation>
    </message>
    <message>
        <source>Axis X encoder alarm</source>
        <translation>X轴编码器报警</translation>
    </message>
    <message>
        <source>Axis Y encoder alarm</source>
        <translation>Y轴编码器报警</translation>
    </message>
    <message>
        <source>Axis B2 encoder alarm</source>
        <translation>B2轴编码器报警</translation>
    </message>
    <message>
        <source>Axis B1 encoder alarm</source>
        <translation>B1轴编码器报警</translation>
    </message>
    <message>
        <source>Axis X double driver alarm</source>
        <translation>X轴双驱报警</translation>
    </message>
    <message>
        <source>Axis Y double driver alarm</source>
        <translation>Y轴双驱报警</translation>
    </message>
    <message>
        <source>Axis B2 double driver alarm</source>
        <translation>B2轴双驱报警</translation>
    </message>
    <message>
        <source>Axis B1 double driver alarm</source>
        <translation>B1轴双驱报警</translation>
    </message>
    <message>
        <source>Network fifo alarm in process</source>
        <translation>加工中网络Fifo报警</translation>
    </message>
    <message>
        <source>FPGA program is not registered</source>
        <translation>FPGA程序未注册</translation>
    </message>
    <message>
        <source>FPGA program is not loaded</source>
        <translation>FPGA程序未加载</translation>
    </message>
    <message>
        <source>Emergency stop is alarm</source>
        <translation>急停报警</translation>
    </message>
    <message>
        <source>Axis X hardware positive limit alarm</source>
        <translation>X轴硬件正限位报警</translation>
    </message>
    <message>
        <source>Axis Y hardware positive limit alarm</source>
        <translation>Y轴硬件正限位报警</translation>
    </message>
    <message>
        <source>Axis B2 hardware positive limit alarm</source>
        <translation>B2轴硬件正限位报警</translation>
    </message>
    <message>
        <source>Axis B1 hardware positive limit alarm</source>
        <translation>B1轴硬件正限位报警</translation>
    </message>
    <message>
        <source>Axis X hardware negative limit alarm</source>
        <translation>X轴硬件负限位报警</translation>
    </message>
    <message>
        <source>Axis Y hardware negative limit alarm</source>
        <translation>Y轴硬件负限位报警</translation>
    </message>
    <message>
        <source>Axis B2 hardware negative limit alarm</source>
        <translation>B2轴硬件负限位报警</translation>
    </message>
    <message>
        <source>Axis B1 hardware negative limit alarm</source>
        <translation>B1轴硬件负限位报警</translation>
    </message>
    <message>
        <source>Axis X software positive limit alarm</source>
        <translation>X轴软件正限位报警</translation>
    </message>
    <message>
        <source>Axis Y software positive limit alarm</source>
        <translation>Y轴软件正限位报警</translation>
    </message>
    <message>
        <source>Axis B2 software positive limit alarm</source>
        <translation>B2轴软件正限位报警</translation>
    </message>
    <message>
        <source>Axis B1 software positive limit alarm</source>
        <translation>B1轴软件正限位报警</translation>
    </message>
    <message>
        <source>Axis X software negative limit alarm</source>
        <translation>X轴软件负限位报警</translation>
    </message>
    <message>
        <source>Axis Y software negative limit alarm</source>
        <translation>Y轴软件负限位报警</translation>
    </message>
    <message>
        <source>Axis B2 software negative limit alarm</source>
        <translation>B2轴软件负限位报警</translation>
    </message>
    <message>
        <source>Axis B1 software negative limit alarm</source>
        <translation>B1轴软件负限位报警</translation>
    </message>
    <message>
        <source>HVT Hardware up limit alarm</source>
        <translation>调高器硬件上限位报警</translation>
    </message>
    <message>
        <source>HVT Hardware down limit alarm</source>
        <translation>调高器硬件下限位报警</translation>
    </message>
    <message>
        <source>HVT Software up limit alarm</source>
        <translation>调高器软件上限位报警</translation>
    </message>
    <message>
        <source>HVT Software down limit alarm</source>
        <translation>调高器软件下限位报警</translation>
    </message>
    <message>
        <source>HVT servo alarm</source>
        <translation>调高器伺服报警</translation>
    </message>
    <message>
        <source>HVT touch sheet alarm</source>
        <translation>调高器碰板报警</translation>
    </message>
    <message>
        <source>HVT encoder alarm</source>
        <translation>调高器编码器报警</translation>
    </message>
    <message>
        <source>HVT signal line alarm</source>
        <translation>调高器信号线报警</translation>
    </message>
    <message>
        <source>HVT follow error alarm</source>
        <translation>调高器跟随误差报警</translation>
    </message>
    <message>
        <source>HVT signal change is too small</source>
        <translation>调高器信号变化太小</translation>
    </message>
    <message>
        <source>HVT signal abnormal alarm</source>
        <translation>调高器信号异常报警</translation>
    </message>
    <message>
        <source>HVT FPGA program is not loaded</source>
        <translation>调高器FPGA程序未加载</translation>
    </message>
    <message>
        <source>HVT coordinate is error</source>
        <translation>调高器坐标错误</translation>
    </message>
    <message>
        <source>HVT signal strength is zero</source>
        <translation>调高器信号强度为零</translation>
    </message>
    <message>
        <source>HVT calibration signal abnormal</source>
        <translation>调高器标定信号异常</translation>
    </message>
    <message>
        <source>HVT is not go origin</source>
        <translation>调高器未回原点</translation>
    </message>
    <message>
        <source>ECH Hardware positive limit alarm</source>
        <translation>ECH硬件正限位报警</translation>
    </message>
    <message>
        <source>ECH Hardware negative limit alarm</source>
        <translation>ECH硬件负限位报警</translation>
    </message>
    <message>
        <source>ECH Software positive limit alarm</source>
        <translation>ECH软件正限位报警</translation>
    </message>
    <message>
        <source>ECH Software negative limit alarm</source>
        <translation>ECH软件负限位报警</translation>
    </message>
    <message>
        <source>ECH servo alarm</source>
        <translation>ECH伺服报警</translation>
    </message>
    <message>
        <source>Extend Card Emergency stop is alarm</source>
        <translation>扩展卡急停报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 1 hardware positive limit alarm</source>
        <translation>扩展卡轴1硬件正限位报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 1 hardware negative limit alarm</source>
        <translation>扩展卡轴1硬件负限位报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 1 software positive limit alarm</source>
        <translation>扩展卡轴1软件正限位报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 1 software negative limit alarm</source>
        <translation>扩展卡轴1软件负限位报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 1 servo alarm</source>
        <translation>扩展卡轴1伺服报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 2 hardware positive limit alarm</source>
        <translation>扩展卡轴2硬件正限位报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 2 hardware negative limit alarm</source>
        <translation>扩展卡轴2硬件负限位报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 2 software positive limit alarm</source>
        <translation>扩展卡轴2软件正限位报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 2 software negative limit alarm</source>
        <translation>扩展卡轴2软件负限位报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 2 servo alarm</source>
        <translation>扩展卡轴2伺服报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 3 hardware positive limit alarm</source>
        <translation>扩展卡轴3硬件正限位报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 3 hardware negative limit alarm</source>
        <translation>扩展卡轴3硬件负限位报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 3 software positive limit alarm</source>
        <translation>扩展卡轴3软件正限位报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 3 software negative limit alarm</source>
        <translation>扩展卡轴3软件负限位报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 3 servo alarm</source>
        <translation>扩展卡轴3伺服报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 4 hardware positive limit alarm</source>
        <translation>扩展卡轴4硬件正限位报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 4 hardware negative limit alarm</source>
        <translation>扩展卡轴4硬件负限位报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 4 software positive limit alarm</source>
        <translation>扩展卡轴4软件正限位报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 4 software negative limit alarm</source>
        <translation>扩展卡轴4软件负限位报警</translation>
    </message>
    <message>
        <source>Extend Card Axis 4 servo alarm</source>
        <translation>扩展卡轴4伺服报警</translation>
    </message>
    <message>
        <source>Motion card is not connected, please check the device</source>
        <translation>运动控制卡未连接，请检查设备</translation>
    </message>
    <message>
        <source>HVT is not connected, please check the device</source>
        <translation>调高器未连接，请检查设备</translation>
    </message>
    <message>
        <source>HVT Go Orgin</source>
        <translation>调高器回原点</translation>
    </message>
    <message>
        <source>ECH is not connected, please check the device</source>
        <translation>ECH未连接，请检查设备</translation>
    </message>
    <message>
        <source>Laser is not connected, please check the device</source>
        <translation>激光器未连接，请检查设备</translation>
    </message>
    <message>
        <source>Extend Card is not connected, please check the device</source>
        <translation>扩展卡未连接，请检查设备</translation>
    </message>
</context>
<context>
    <name>CWeldJointCmd</name>
    <message>
        <source>Weld Joint</source>
        <translation>焊接接头</translation>
    </message>
</context>
<context>
    <name>CXDirTranslateCmd</name>
    <message>
        <source>Contour X-Axis Translate</source>
        <translation>轮廓X轴平移</translation>
    </message>
</context>
<context>
    <name>CXYPlnCutCmd</name>
    <message>
        <source>Intersect Pipe</source>
        <translation>相贯管</translation>
    </message>
</context>
<context>
    <name>CYDirTranslateCmd</name>
    <message>
        <source>Contour Y-Axis Translate</source>
        <translation>轮廓Y轴平移</translation>
    </message>
</context>
<context>
    <name>CZFStatusDlg</name>
    <message>
        <source>PARAMETER</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>DEBUG</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>MONITOR</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>HVT Calibration</source>
        <translation>调高器标定</translation>
    </message>
    <message>
        <source>Servo Calibration</source>
        <translation>伺服标定</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Write Prop</source>
        <translation>写入属性</translation>
    </message>
    <message>
        <source>Update Prop</source>
        <translation>更新属性</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Z-,Move up,coordinate position decreases</source>
        <translation>Z-，上移，坐标减小</translation>
    </message>
    <message>
        <source>Z+,Move down,coordinate position increase</source>
        <translation>Z+，下移，坐标增大</translation>
    </message>
    <message>
        <source>HVT properties were not written: the height follower is not connected</source>
        <translation>调高器属性未写入：调高器未连接</translation>
    </message>
    <message>
        <source>HVT property write OK</source>
        <translation>调高器属性写入成功</translation>
    </message>
    <message>
        <source>ZF ADD</source>
        <translation>ZF地址</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>CalibCenterDlg</name>
    <message>
        <source>Calib Center Settings</source>
        <translation>标定中心设置</translation>
    </message>
    <message>
        <source>X Pos</source>
        <translation>X位置</translation>
    </message>
    <message>
        <source>Y Pos</source>
        <translation>Y位置</translation>
    </message>
    <message>
        <source>Z Pos</source>
        <translation>Z位置</translation>
    </message>
    <message>
        <source>B Pos</source>
        <translation>B位置</translation>
    </message>
    <message>
        <source>Get X/Z Pos</source>
        <translation>获取X/Z位置</translation>
    </message>
    <message>
        <source>Get Y/B Pos</source>
        <translation>获取Y/B位置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ChuckHolderDlg</name>
    <message>
        <source>Chuck</source>
        <translation>卡盘</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>托料架</translation>
    </message>
    <message>
        <source>B Enable</source>
        <translation>B使能</translation>
    </message>
    <message>
        <source>B Origin</source>
        <translation>B回原点</translation>
    </message>
    <message>
        <source>V Origin</source>
        <translation>V回原点</translation>
    </message>
    <message>
        <source>V -</source>
        <translation>V -</translation>
    </message>
    <message>
        <source>V +</source>
        <translation>V +</translation>
    </message>
    <message>
        <source>B/V Sync</source>
        <translation>B/V同步</translation>
    </message>
    <message>
        <source>B Axis dual servo is not synchronized, continue exit?</source>
        <translation>B轴双伺服未同步，继续退出吗？</translation>
    </message>
    <message>
        <source>Y Axis dual servo has been synchronized, continue exit?</source>
        <translation>Y轴双伺服已同步，继续退出吗？</translation>
    </message>
    <message>
        <source>Main Chuck Clamp</source>
        <translation>主卡盘夹紧</translation>
    </message>
    <message>
        <source>Main Chuck Loose</source>
        <translation>主卡盘松开</translation>
    </message>
    <message>
        <source>Mid Chuck Clamp</source>
        <translation>中卡盘夹紧</translation>
    </message>
    <message>
        <source>Mid Chuck Loose</source>
        <translation>中卡盘松开</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp</source>
        <translation>尾卡盘夹紧</translation>
    </message>
    <message>
        <source>Tail Chuck Loose</source>
        <translation>尾卡盘松开</translation>
    </message>
    <message>
        <source>Flip Clutch Clamp</source>
        <translation>翻转夹爪夹紧</translation>
    </message>
    <message>
        <source>Flip Clutch Loose</source>
        <translation>翻转夹爪松开</translation>
    </message>
    <message>
        <source>Switch Normal Mode</source>
        <translation>切换常规模式</translation>
    </message>
    <message>
        <source>Switch Tail Mode</source>
        <translation>切换尾料模式</translation>
    </message>
    <message>
        <source>Aux Clutch Clamp</source>
        <translation>辅助夹爪夹紧</translation>
    </message>
    <message>
        <source>Aux Clutch Loose</source>
        <translation>辅助夹爪松开</translation>
    </message>
    <message>
        <source>B1 Enable</source>
        <translation>B1使能</translation>
    </message>
    <message>
        <source>B1 Origin</source>
        <translation>B1回原点</translation>
    </message>
    <message>
        <source>B2 Origin</source>
        <translation>B2回原点</translation>
    </message>
    <message>
        <source>B3 Enable</source>
        <translation>B3使能</translation>
    </message>
    <message>
        <source>B3 Origin</source>
        <translation>B3回原点</translation>
    </message>
    <message>
        <source>B1 -</source>
        <translation>B1 -</translation>
    </message>
    <message>
        <source>B1 +</source>
        <translation>B1 +</translation>
    </message>
    <message>
        <source>B1/B2 Sync</source>
        <translation>B1/B2同步</translation>
    </message>
    <message>
        <source>B2 -</source>
        <translation>B2 -</translation>
    </message>
    <message>
        <source>B2 +</source>
        <translation>B2 +</translation>
    </message>
    <message>
        <source>B2/B3 Sync</source>
        <translation>B2/B3同步</translation>
    </message>
    <message>
        <source>B3 -</source>
        <translation>B3 -</translation>
    </message>
    <message>
        <source>B3 +</source>
        <translation>B3 +</translation>
    </message>
    <message>
        <source>Y1 Enable</source>
        <translation>Y1使能</translation>
    </message>
    <message>
        <source>Y1 Origin</source>
        <translation>Y1回原点</translation>
    </message>
    <message>
        <source>Y2 Enable</source>
        <translation>Y2使能</translation>
    </message>
    <message>
        <source>Y2 Origin</source>
        <translation>Y2回原点</translation>
    </message>
    <message>
        <source>Y3 Enable</source>
        <translation>Y3使能</translation>
    </message>
    <message>
        <source>Y3 Origin</source>
        <translation>Y3回原点</translation>
    </message>
    <message>
        <source>Y1 -</source>
        <translation>Y1 -</translation>
    </message>
    <message>
        <source>Y1 +</source>
        <translation>Y1 +</translation>
    </message>
    <message>
        <source>Y1/Y2 Sync</source>
        <translation>Y1/Y2同步</translation>
    </message>
    <message>
        <source>Y2 -</source>
        <translation>Y2 -</translation>
    </message>
    <message>
        <source>Y2 +</source>
        <translation>Y2 +</translation>
    </message>
    <message>
        <source>Y3 -</source>
        <translation>Y3 -</translation>
    </message>
    <message>
        <source>Y3 +</source>
        <translation>Y3 +</translation>
    </message>
    <message>
        <source>Holder 1 Lift</source>
        <translation>托料架1抬起</translation>
    </message>
    <message>
        <source>Holder 2 Lift</source>
        <translation>托料架2抬起</translation>
    </message>
    <message>
        <source>Holder 3 Lift</source>
        <translation>托料架3抬起</translation>
    </message>
    <message>
        <source>Holder 4 Lift</source>
        <translation>托料架4抬起</translation>
    </message>
    <message>
        <source>Offload Holder Lift</source>
        <translation>下料托料架抬起</translation>
    </message>
    <message>
        <source>All Holder Lift</source>
        <translation>全部托料架抬起</translation>
    </message>
    <message>
        <source>Holder 1 Down</source>
        <translation>托料架1放下</translation>
    </message>
    <message>
        <source>Holder 2 Down</source>
        <translation>托料架2放下</translation>
    </message>
    <message>
        <source>Holder 3 Down</source>
        <translation>托料架3放下</translation>
    </message>
    <message>
        <source>Holder 4 Down</source>
        <translation>托料架4放下</translation>
    </message>
    <message>
        <source>Offload Holder Down</source>
        <translation>下料托料架放下</translation>
    </message>
    <message>
        <source>All Holder Down</source>
        <translation>全部托料架放下</translation>
    </message>
</context>
<context>
    <name>CoatTask</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>The drawing %1 can not be read</source>
        <translation>无法读取图纸 %1</translation>
    </message>
    <message>
        <source>The drawing %1 has no contour to wrap</source>
        <translation>图纸 %1 没有可缠绕的轮廓</translation>
    </message>
</context>
<context>
    <name>ContourPreviews</name>
    <message>
        <source>No preview: %1</source>
        <translation>无法预览：%1</translation>
    </message>
</context>
<context>
    <name>DumpWatcher</name>
    <message>
        <source>procdump has not begun to watch the program within %1 s: a fatal fault of this run leaves no crash dump; start the program again.</source>
        <translation>procdump 在 %1 秒内未开始监视程序：本次运行的致命故障不会留下崩溃转储；请重新启动程序。</translation>
    </message>
    <message>
        <source>it ended without giving a reason</source>
        <translation>它已结束，未说明原因</translation>
    </message>
    <message>
        <source>procdump cannot watch the program: %1. A fatal fault of this run leaves no crash dump; mend the cause and start the program again.</source>
        <translation>procdump 无法监视程序：%1。本次运行的致命故障不会留下崩溃转储；请排除原因后重新启动程序。</translation>
    </message>
</context>
<context>
    <name>GraphOperateCommand</name>
    <message>
        <source>Command Start: %1</source>
        <translation>命令开始：%1</translation>
    </message>
    <message>
        <source>Point: (%1, %2)</source>
        <translation>点：(%1, %2)</translation>
    </message>
    <message>
        <source>Command Done: %1</source>
        <translation>命令完成：%1</translation>
    </message>
    <message>
        <source>Undo Command: %1</source>
        <translation>撤销命令：%1</translation>
    </message>
    <message>
        <source>Redo Command: %1</source>
        <translation>重做命令：%1</translation>
    </message>
</context>
<context>
    <name>GuardedCommand</name>
    <message>
        <source>Command Error: %1</source>
        <translation>命令错误：%1</translation>
    </message>
</context>
<context>
    <name>JoystickFnSelectDlg</name>
    <message>
        <source>Please Select Joystick Custom Function</source>
        <translation>请选择手柄自定义功能</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>NCAlgorithm::NCDispatcherEx</name>
    <message>
        <source>Contour is not in zero tail mode range, can not process</source>
        <translation>轮廓不在零尾料模式范围内，无法加工</translation>
    </message>
</context>
<context>
    <name>NCDispatcherEx</name>
    <message>
        <source>Current process will open zero tail mode, zero tail mode start contour is %1</source>
        <translation>当前加工将开启零尾料模式，零尾料模式起始轮廓为 %1</translation>
    </message>
    <message>
        <source>can not resume!</source>
        <translation>无法恢复！</translation>
    </message>
    <message>
        <source>can not go forward!</source>
        <translation>无法前进！</translation>
    </message>
    <message>
        <source>can not go backward!</source>
        <translation>无法后退！</translation>
    </message>
    <message>
        <source>Deform X: %1  Z: %2</source>
        <translation>变形 X：%1  Z：%2</translation>
    </message>
</context>
<context>
    <name>NestFrame</name>
    <message>
        <source>PART</source>
        <translation>零件</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>SelectInverse</source>
        <translation>反选</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Do you want to delete the select part?</source>
        <translation>要删除选中的零件吗？</translation>
    </message>
    <message>
        <source>Do you want to clear the parts?</source>
        <translation>要清空零件吗？</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>结果 %1</translation>
    </message>
</context>
<context>
    <name>NestInfoWidget</name>
    <message>
        <source>Process</source>
        <translation>加工</translation>
    </message>
    <message>
        <source>Nested / Total</source>
        <translation>已排 / 总数</translation>
    </message>
</context>
<context>
    <name>OutputLogic</name>
    <message>
        <source>Open</source>
        <translation>常开</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>常闭</translation>
    </message>
</context>
<context>
    <name>PWMCurveChart</name>
    <message>
        <source>Double click chart area to Add/Remove points</source>
        <translation>双击图表区域添加/删除点</translation>
    </message>
</context>
<context>
    <name>PeerAllowList</name>
    <message>
        <source>%1: &quot;%2&quot; is no address; it is not allowed</source>
        <translation>%1：“%2”不是地址，不允许</translation>
    </message>
    <message>
        <source>%1: peer %2 is not allowed; refused</source>
        <translation>%1：对端 %2 不被允许，已拒绝</translation>
    </message>
</context>
<context>
    <name>ProcessEntry</name>
    <message>
        <source>Pelmora needs a graphical display and cannot open one (DISPLAY is &quot;%1&quot;): start it on the desktop, or with a display it may use. %2</source>
        <translation>Pelmora 需要图形显示但无法打开（DISPLAY 为“%1”）：请在桌面上启动，或使用可用的显示。%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Listening port %1 is occupied, now reset the modbus interface to enable status</source>
        <translation>监听端口 %1 已被占用，现已重置 Modbus 接口的启用状态</translation>
    </message>
    <message>
        <source>Emergency Stop Warning</source>
        <translation>急停报警</translation>
    </message>
    <message>
        <source>Laser Warning</source>
        <translation>激光器报警</translation>
    </message>
    <message>
        <source>Cool Water Warning</source>
        <translation>冷水机报警</translation>
    </message>
    <message>
        <source>Cannot write the file %1</source>
        <translation>无法写入文件 %1</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Rectangle Tube</source>
        <translation>矩形管</translation>
    </message>
    <message>
        <source>Circle Tube</source>
        <translation>圆管</translation>
    </message>
    <message>
        <source>Obround Tube</source>
        <translation>腰圆管</translation>
    </message>
    <message>
        <source>Ellipse Tube</source>
        <translation>椭圆管</translation>
    </message>
    <message>
        <source>L-shape Tube</source>
        <translation>L形管</translation>
    </message>
    <message>
        <source>U-shape Tube</source>
        <translation>U形管</translation>
    </message>
    <message>
        <source>H-shape Tube</source>
        <translation>H形管</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>平面</translation>
    </message>
    <message>
        <source>Revolution Tube</source>
        <translation>回转体管</translation>
    </message>
    <message>
        <source>Others Tube</source>
        <translation>其他管</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>IP Set</source>
        <translation>IP设置</translation>
    </message>
    <message>
        <source>Network cards of this computer</source>
        <translation>本机网卡</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Warning State</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>Run State</source>
        <translation>运行状态</translation>
    </message>
    <message>
        <source>Run Command</source>
        <translation>运行命令</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>信号强度</translation>
    </message>
    <message>
        <source>Axis Position</source>
        <translation>轴位置</translation>
    </message>
    <message>
        <source>Signal Height</source>
        <translation>信号高度</translation>
    </message>
    <message>
        <source>Encoder Position</source>
        <translation>编码器位置</translation>
    </message>
    <message>
        <source>Real Time Signal Strength</source>
        <translation>实时信号强度</translation>
    </message>
    <message>
        <source>Signal Compensation Value</source>
        <translation>信号补偿值</translation>
    </message>
    <message>
        <source>Enable Encoder</source>
        <translation>启用编码器</translation>
    </message>
    <message>
        <source>Servo Type</source>
        <translation>伺服类型</translation>
    </message>
    <message>
        <source>Servo Direction</source>
        <translation>伺服方向</translation>
    </message>
    <message>
        <source>Encoder Direction</source>
        <translation>编码器方向</translation>
    </message>
    <message>
        <source>Clamp Direction</source>
        <translation>夹紧方向</translation>
    </message>
    <message>
        <source>Limit Type</source>
        <translation>限位类型</translation>
    </message>
    <message>
        <source>Screw Thread</source>
        <translation>丝杆导程</translation>
    </message>
    <message>
        <source>Pulse Per Cycle</source>
        <translation>每转脉冲数</translation>
    </message>
    <message>
        <source>Encoder Pulse Per Cycle</source>
        <translation>编码器每转脉冲数</translation>
    </message>
    <message>
        <source>Speed Gain</source>
        <translation>速度增益</translation>
    </message>
    <message>
        <source>Axis Empty Move Speed</source>
        <translation>轴空移速度</translation>
    </message>
    <message>
        <source>Axis Acceleration</source>
        <translation>轴加速度</translation>
    </message>
    <message>
        <source>Axis Acc Time</source>
        <translation>轴加速时间</translation>
    </message>
    <message>
        <source>Follow Tolerance</source>
        <translation>随动公差</translation>
    </message>
    <message>
        <source>Drill Tolerance</source>
        <translation>穿孔公差</translation>
    </message>
    <message>
        <source>Follow Sensitivity</source>
        <translation>随动灵敏度</translation>
    </message>
    <message>
        <source>Auto Go Origin When Power Up</source>
        <translation>上电自动回原点</translation>
    </message>
    <message>
        <source>Go Origin Delay When Power Up</source>
        <translation>上电回原点延时</translation>
    </message>
    <message>
        <source>Go Origin Fast Speed</source>
        <translation>回原点快速速度</translation>
    </message>
    <message>
        <source>Go Origin Offset</source>
        <translation>回原点偏移</translation>
    </message>
    <message>
        <source>Enable Soft Limit</source>
        <translation>启用软限位</translation>
    </message>
    <message>
        <source>First Soft Limit</source>
        <translation>第一软限位</translation>
    </message>
    <message>
        <source>Second Soft Limit</source>
        <translation>第二软限位</translation>
    </message>
    <message>
        <source>Touch Sheet Alarm Signal</source>
        <translation>碰板报警信号</translation>
    </message>
    <message>
        <source>Touch Sheet Alarm Delay</source>
        <translation>碰板报警延时</translation>
    </message>
    <message>
        <source>Follow Error Alarm Height</source>
        <translation>随动误差报警高度</translation>
    </message>
    <message>
        <source>Follow Error Alarm Delay</source>
        <translation>随动误差报警延时</translation>
    </message>
    <message>
        <source>Enable Encoder Alarm</source>
        <translation>启用编码器报警</translation>
    </message>
    <message>
        <source>Alarm Keep Time</source>
        <translation>报警保持时间</translation>
    </message>
    <message>
        <source>Connect Timeout</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>Signal Filter Factor</source>
        <translation>信号滤波系数</translation>
    </message>
    <message>
        <source>Calib Height</source>
        <translation>标定高度</translation>
    </message>
    <message>
        <source>Empty Move Touch Sheet Alarm Delay</source>
        <translation>空移碰板报警延时</translation>
    </message>
    <message>
        <source>Drill Touch Sheet Alarm Delay</source>
        <translation>穿孔碰板报警延时</translation>
    </message>
    <message>
        <source>Signal Compensate</source>
        <translation>信号补偿</translation>
    </message>
    <message>
        <source>Follow P Val</source>
        <translation>随动P值</translation>
    </message>
    <message>
        <source>Thin Plates Vibration Restrain Factor</source>
        <translation>薄板抑振系数</translation>
    </message>
    <message>
        <source>Enabled Corner Follow Compensation</source>
        <translation>启用拐角随动补偿</translation>
    </message>
    <message>
        <source>Follow Deceleration Time</source>
        <translation>随动减速时间</translation>
    </message>
    <message>
        <source>Follow Safe Speed</source>
        <translation>随动安全速度</translation>
    </message>
    <message>
        <source>Signal Abnormal Change Limit</source>
        <translation>信号异常变化限值</translation>
    </message>
    <message>
        <source>Empty Move Touch Sheet Alarm Saturability</source>
        <translation>空移碰板报警饱和度</translation>
    </message>
    <message>
        <source>Enable Touch Sheet Auto Up</source>
        <translation>启用碰板自动抬起</translation>
    </message>
    <message>
        <source>Enabled Corner Follow Control</source>
        <translation>启用拐角随动控制</translation>
    </message>
    <message>
        <source>Enabled Corner Signal Compensate</source>
        <translation>启用拐角信号补偿</translation>
    </message>
    <message>
        <source>CornerSignal Compensate Factor</source>
        <translation>拐角信号补偿系数</translation>
    </message>
    <message>
        <source>Enable Brake</source>
        <translation>启用刹车</translation>
    </message>
    <message>
        <source>Signal Detection Range</source>
        <translation>信号检测范围</translation>
    </message>
    <message>
        <source>Signal Detection Displacement</source>
        <translation>信号检测位移</translation>
    </message>
    <message>
        <source>Signal Alarm Threshold</source>
        <translation>信号报警阈值</translation>
    </message>
    <message>
        <source>Product Mark</source>
        <translation>产品标识</translation>
    </message>
    <message>
        <source>Input State</source>
        <translation>输入状态</translation>
    </message>
    <message>
        <source>Output State</source>
        <translation>输出状态</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>当前速度</translation>
    </message>
    <message>
        <source>Gas Pressure</source>
        <translation>气压</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Target Gas Pressure</source>
        <translation>目标气压</translation>
    </message>
    <message>
        <source>LED RGB</source>
        <translation>LED RGB</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translation>轨迹长度</translation>
    </message>
    <message>
        <source>Run Mode</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <source>Sys Warning State</source>
        <translation>系统报警状态</translation>
    </message>
    <message>
        <source>Axis Go Origin State</source>
        <translation>轴回原点状态</translation>
    </message>
    <message>
        <source>AD Value</source>
        <translation>AD值</translation>
    </message>
    <message>
        <source>DA Value</source>
        <translation>DA值</translation>
    </message>
    <message>
        <source>PWM Frequency</source>
        <translation>PWM频率</translation>
    </message>
    <message>
        <source>PWM Duty Cycle</source>
        <translation>PWM占空比</translation>
    </message>
    <message>
        <source>Fifo Frame Index</source>
        <translation>Fifo帧序号</translation>
    </message>
    <message>
        <source>Fifo Space</source>
        <translation>Fifo剩余空间</translation>
    </message>
    <message>
        <source>Process Command Num</source>
        <translation>加工指令数</translation>
    </message>
    <message>
        <source>Process State</source>
        <translation>加工状态</translation>
    </message>
    <message>
        <source>Axis Input State</source>
        <translation>轴输入状态</translation>
    </message>
    <message>
        <source>Process Fill Info</source>
        <translation>加工填充信息</translation>
    </message>
    <message>
        <source>Axis1 Position</source>
        <translation>轴1位置</translation>
    </message>
    <message>
        <source>Axis2 Position</source>
        <translation>轴2位置</translation>
    </message>
    <message>
        <source>Axis3 Position</source>
        <translation>轴3位置</translation>
    </message>
    <message>
        <source>Axis4 Position</source>
        <translation>轴4位置</translation>
    </message>
    <message>
        <source>Axis1 Speed</source>
        <translation>轴1速度</translation>
    </message>
    <message>
        <source>Axis2 Speed</source>
        <translation>轴2速度</translation>
    </message>
    <message>
        <source>Axis3 Speed</source>
        <translation>轴3速度</translation>
    </message>
    <message>
        <source>Axis4 Speed</source>
        <translation>轴4速度</translation>
    </message>
    <message>
        <source>Axis1 Encode Position</source>
        <translation>轴1编码器位置</translation>
    </message>
    <message>
        <source>Axis2 Encode Position</source>
        <translation>轴2编码器位置</translation>
    </message>
    <message>
        <source>Axis3 Encode Position</source>
        <translation>轴3编码器位置</translation>
    </message>
    <message>
        <source>Axis4 Encode Position</source>
        <translation>轴4编码器位置</translation>
    </message>
    <message>
        <source>Process Position</source>
        <translation>加工位置</translation>
    </message>
    <message>
        <source>Process Num</source>
        <translation>加工数量</translation>
    </message>
    <message>
        <source>Axis 1 Config</source>
        <translation>轴1配置</translation>
    </message>
    <message>
        <source>Axis 1 Stroke</source>
        <translation>轴1行程</translation>
    </message>
    <message>
        <source>Axis 1 Pulse</source>
        <translation>轴1脉冲</translation>
    </message>
    <message>
        <source>Axis 1 Fast Speed</source>
        <translation>轴1快速速度</translation>
    </message>
    <message>
        <source>Axis 1 Slow Speed</source>
        <translation>轴1慢速速度</translation>
    </message>
    <message>
        <source>Axis 1 Offset</source>
        <translation>轴1偏移</translation>
    </message>
    <message>
        <source>Axis 1 Negative</source>
        <translation>轴1负向</translation>
    </message>
    <message>
        <source>Axis 1 Positive</source>
        <translation>轴1正向</translation>
    </message>
    <message>
        <source>Axis 2 Config</source>
        <translation>轴2配置</translation>
    </message>
    <message>
        <source>Axis 2 Stroke</source>
        <translation>轴2行程</translation>
    </message>
    <message>
        <source>Axis 2 Pulse</source>
        <translation>轴2脉冲</translation>
    </message>
    <message>
        <source>Axis 2 Fast Speed</source>
        <translation>轴2快速速度</translation>
    </message>
    <message>
        <source>Axis 2 Slow Speed</source>
        <translation>轴2慢速速度</translation>
    </message>
    <message>
        <source>Axis 2 Offset</source>
        <translation>轴2偏移</translation>
    </message>
    <message>
        <source>Axis 2 Negative</source>
        <translation>轴2负向</translation>
    </message>
    <message>
        <source>Axis 2 Positive</source>
        <translation>轴2正向</translation>
    </message>
    <message>
        <source>Software.Acc Ratio</source>
        <translation>软件.加速度比例</translation>
    </message>
    <message>
        <source>Software.Software Language</source>
        <translation>软件.软件语言</translation>
    </message>
    <message>
        <source>Software.Software theme colors</source>
        <translation>软件.软件主题颜色</translation>
    </message>
    <message>
        <source>Software.Enable Virtual Mode</source>
        <translation>软件.启用虚拟模式</translation>
    </message>
    <message>
        <source>Software.Ask Go Origin When Software Start</source>
        <translation>软件.软件启动时询问回原点</translation>
    </message>
    <message>
        <source>Software.Contour Move Step Length</source>
        <translation>软件.轮廓移动步长</translation>
    </message>
    <message>
        <source>Software.Enable Reconnect All GoOrigin</source>
        <translation>软件.重连后全部回原点</translation>
    </message>
    <message>
        <source>Software.Fifo Warn Threshold Num</source>
        <translation>软件.Fifo报警阈值</translation>
    </message>
    <message>
        <source>Software.Enable Message log</source>
        <translation>软件.启用消息日志</translation>
    </message>
    <message>
        <source>Software.Enable Modbus Interface</source>
        <translation>软件.启用Modbus接口</translation>
    </message>
    <message>
        <source>Software.Modbus Interface Port</source>
        <translation>软件.Modbus接口端口</translation>
    </message>
    <message>
        <source>Unit.Speed Unit</source>
        <translation>单位.速度单位</translation>
    </message>
    <message>
        <source>Unit.Angle Speed Unit</source>
        <translation>单位.角速度单位</translation>
    </message>
    <message>
        <source>Unit.Acceleration Unit</source>
        <translation>单位.加速度单位</translation>
    </message>
    <message>
        <source>Unit.Angle Pulse Equivalent Unit</source>
        <translation>单位.角度脉冲当量单位</translation>
    </message>
    <message>
        <source>Joystick.Advanced Joystick Command Need Press Fn+ Button</source>
        <translation>手柄.高级手柄命令需按Fn+键</translation>
    </message>
    <message>
        <source>Joystick.Chuck Joystick Command Need Press Fn+ Button</source>
        <translation>手柄.卡盘手柄命令需按Fn+键</translation>
    </message>
    <message>
        <source>Machine.Machine Type</source>
        <translation>机床.机床类型</translation>
    </message>
    <message>
        <source>Software.Enable Advanced Fifo Mode</source>
        <translation>软件.启用高级Fifo模式</translation>
    </message>
    <message>
        <source>Motion Planner.Interp Cycle</source>
        <translation>运动规划.插补周期</translation>
    </message>
    <message>
        <source>Motion Planner.Max Pulse Num Per Cycle</source>
        <translation>运动规划.每周期最大脉冲数</translation>
    </message>
    <message>
        <source>Hardware.ZF Connect Type</source>
        <translation>硬件.ZF连接方式</translation>
    </message>
    <message>
        <source>Hardware.ZF Model</source>
        <translation>硬件.ZF型号</translation>
    </message>
    <message>
        <source>Follow.Curve Interp Merge Count</source>
        <translation>随动.曲线插补合并数</translation>
    </message>
    <message>
        <source>Advanced.Motion Card Curve DO Port</source>
        <translation>高级.运动控制卡曲线DO端口</translation>
    </message>
    <message>
        <source>Advanced.Follow Done Control DO Port</source>
        <translation>高级.随动完成控制DO端口</translation>
    </message>
    <message>
        <source>Follow.Curve Forward Time</source>
        <translation>随动.曲线提前时间</translation>
    </message>
    <message>
        <source>Follow.Curve Follow Delay Time</source>
        <translation>随动.曲线随动延时</translation>
    </message>
    <message>
        <source>Follow.Curve Follow Mode</source>
        <translation>随动.曲线随动模式</translation>
    </message>
    <message>
        <source>Follow.Curve Follow Change Time</source>
        <translation>随动.曲线随动切换时间</translation>
    </message>
    <message>
        <source>Follow.Edge Follow Signal Time</source>
        <translation>随动.边缘随动信号时间</translation>
    </message>
    <message>
        <source>Follow.Enable PRX Control</source>
        <translation>随动.启用PRX控制</translation>
    </message>
    <message>
        <source>X Axis.Pulse Equivalent</source>
        <translation>X轴.脉冲当量</translation>
    </message>
    <message>
        <source>X Axis.Max Length</source>
        <translation>X轴.最大行程</translation>
    </message>
    <message>
        <source>X Axis.Axis Index</source>
        <translation>X轴.轴号</translation>
    </message>
    <message>
        <source>X Axis.Axis Type</source>
        <translation>X轴.轴类型</translation>
    </message>
    <message>
        <source>X Axis.Double Driver</source>
        <translation>X轴.双驱</translation>
    </message>
    <message>
        <source>X Axis.Encoder Reversed</source>
        <translation>X轴.编码器反向</translation>
    </message>
    <message>
        <source>X Axis.Limit Type</source>
        <translation>X轴.限位类型</translation>
    </message>
    <message>
        <source>X Axis.Home Type</source>
        <translation>X轴.原点类型</translation>
    </message>
    <message>
        <source>X Axis Go Origin.Go Origin Sample Signal</source>
        <translation>X轴回原点.回原点采样信号</translation>
    </message>
    <message>
        <source>X Axis Go Origin.Go Origin Direction</source>
        <translation>X轴回原点.回原点方向</translation>
    </message>
    <message>
        <source>X Axis Go Origin.Go Origin Offset</source>
        <translation>X轴回原点.回原点偏移</translation>
    </message>
    <message>
        <source>X Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>X轴回原点.回原点使用Z信号</translation>
    </message>
    <message>
        <source>X Axis Go Origin.Go Origin Fast Speed</source>
        <translation>X轴回原点.回原点快速速度</translation>
    </message>
    <message>
        <source>X Axis Go Origin.Go Origin Slow Speed</source>
        <translation>X轴回原点.回原点慢速速度</translation>
    </message>
    <message>
        <source>Y1 Axis.Pulse Equivalent</source>
        <translation>Y1轴.脉冲当量</translation>
    </message>
    <message>
        <source>Y1 Axis.Max Length</source>
        <translation>Y1轴.最大行程</translation>
    </message>
    <message>
        <source>Y1 Axis.Axis Index</source>
        <translation>Y1轴.轴号</translation>
    </message>
    <message>
        <source>Y1 Axis.Axis Type</source>
        <translation>Y1轴.轴类型</translation>
    </message>
    <message>
        <source>Y1 Axis.Double Driver</source>
        <translation>Y1轴.双驱</translation>
    </message>
    <message>
        <source>Y1 Axis.Encoder Reversed</source>
        <translation>Y1轴.编码器反向</translation>
    </message>
    <message>
        <source>Y1 Axis.Limit Type</source>
        <translation>Y1轴.限位类型</translation>
    </message>
    <message>
        <source>Y1 Axis.Home Type</source>
        <translation>Y1轴.原点类型</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Y1轴回原点.回原点采样信号</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin.Go Origin Direction</source>
        <translation>Y1轴回原点.回原点方向</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin.Go Origin Offset</source>
        <translation>Y1轴回原点.回原点偏移</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Y1轴回原点.回原点使用Z信号</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Y1轴回原点.回原点快速速度</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Y1轴回原点.回原点慢速速度</translation>
    </message>
    <message>
        <source>Y1 Axis Switch.Enable Axis Low Bit DO Port</source>
        <translation>Y1轴开关.轴使能低位DO端口</translation>
    </message>
    <message>
        <source>Y1 Axis Switch.Enable Axis Low Bit DO Logic</source>
        <translation>Y1轴开关.轴使能低位DO逻辑</translation>
    </message>
    <message>
        <source>Y1 Axis Switch.Enable Axis High Bit DO Port</source>
        <translation>Y1轴开关.轴使能高位DO端口</translation>
    </message>
    <message>
        <source>Y1 Axis Switch.Enable Axis High Bit DO Logic</source>
        <translation>Y1轴开关.轴使能高位DO逻辑</translation>
    </message>
    <message>
        <source>Y1 Axis Switch.Enable Axis Check DI Port</source>
        <translation>Y1轴开关.轴使能检测DI端口</translation>
    </message>
    <message>
        <source>Y2 Axis.Pulse Equivalent</source>
        <translation>Y2轴.脉冲当量</translation>
    </message>
    <message>
        <source>Y2 Axis.Max Length</source>
        <translation>Y2轴.最大行程</translation>
    </message>
    <message>
        <source>Y2 Axis.Axis Index</source>
        <translation>Y2轴.轴号</translation>
    </message>
    <message>
        <source>Y2 Axis.Axis Type</source>
        <translation>Y2轴.轴类型</translation>
    </message>
    <message>
        <source>Y2 Axis.Double Driver</source>
        <translation>Y2轴.双驱</translation>
    </message>
    <message>
        <source>Y2 Axis.Encoder Reversed</source>
        <translation>Y2轴.编码器反向</translation>
    </message>
    <message>
        <source>Y2 Axis.Limit Type</source>
        <translation>Y2轴.限位类型</translation>
    </message>
    <message>
        <source>Y2 Axis.Home Type</source>
        <translation>Y2轴.原点类型</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Y2轴回原点.回原点采样信号</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin.Go Origin Direction</source>
        <translation>Y2轴回原点.回原点方向</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin.Go Origin Offset</source>
        <translation>Y2轴回原点.回原点偏移</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Y2轴回原点.回原点使用Z信号</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Y2轴回原点.回原点快速速度</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Y2轴回原点.回原点慢速速度</translation>
    </message>
    <message>
        <source>Y2 Axis Switch.Enable Axis Low Bit DO Port</source>
        <translation>Y2轴开关.轴使能低位DO端口</translation>
    </message>
    <message>
        <source>Y2 Axis Switch.Enable Axis Low Bit DO Logic</source>
        <translation>Y2轴开关.轴使能低位DO逻辑</translation>
    </message>
    <message>
        <source>Y2 Axis Switch.Enable Axis High Bit DO Port</source>
        <translation>Y2轴开关.轴使能高位DO端口</translation>
    </message>
    <message>
        <source>Y2 Axis Switch.Enable Axis High Bit DO Logic</source>
        <translation>Y2轴开关.轴使能高位DO逻辑</translation>
    </message>
    <message>
        <source>Y2 Axis Switch.Enable Axis Check DI Port</source>
        <translation>Y2轴开关.轴使能检测DI端口</translation>
    </message>
    <message>
        <source>Y3 Axis.Pulse Equivalent</source>
        <translation>Y3轴.脉冲当量</translation>
    </message>
    <message>
        <source>Y3 Axis.Max Length</source>
        <translation>Y3轴.最大行程</translation>
    </message>
    <message>
        <source>Y3 Axis.Axis Index</source>
        <translation>Y3轴.轴号</translation>
    </message>
    <message>
        <source>Y3 Axis.Axis Type</source>
        <translation>Y3轴.轴类型</translation>
    </message>
    <message>
        <source>Y3 Axis.Double Driver</source>
        <translation>Y3轴.双驱</translation>
    </message>
    <message>
        <source>Y3 Axis.Encoder Reversed</source>
        <translation>Y3轴.编码器反向</translation>
    </message>
    <message>
        <source>Y3 Axis.Limit Type</source>
        <translation>Y3轴.限位类型</translation>
    </message>
    <message>
        <source>Y3 Axis.Home Type</source>
        <translation>Y3轴.原点类型</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Y3轴回原点.回原点采样信号</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin.Go Origin Direction</source>
        <translation>Y3轴回原点.回原点方向</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin.Go Origin Offset</source>
        <translation>Y3轴回原点.回原点偏移</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Y3轴回原点.回原点使用Z信号</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Y3轴回原点.回原点快速速度</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Y3轴回原点.回原点慢速速度</translation>
    </message>
    <message>
        <source>Y3 Axis Switch.Enable Axis Low Bit DO Port</source>
        <translation>Y3轴开关.轴使能低位DO端口</translation>
    </message>
    <message>
        <source>Y3 Axis Switch.Enable Axis Low Bit DO Logic</source>
        <translation>Y3轴开关.轴使能低位DO逻辑</translation>
    </message>
    <message>
        <source>Y3 Axis Switch.Enable Axis High Bit DO Port</source>
        <translation>Y3轴开关.轴使能高位DO端口</translation>
    </message>
    <message>
        <source>Y3 Axis Switch.Enable Axis High Bit DO Logic</source>
        <translation>Y3轴开关.轴使能高位DO逻辑</translation>
    </message>
    <message>
        <source>Y3 Axis Switch.Enable Axis Check DI Port</source>
        <translation>Y3轴开关.轴使能检测DI端口</translation>
    </message>
    <message>
        <source>B1 Axis.Pulse Equivalent</source>
        <translation>B1轴.脉冲当量</translation>
    </message>
    <message>
        <source>B1 Axis.Axis Index</source>
        <translation>B1轴.轴号</translation>
    </message>
    <message>
        <source>B1 Axis.Axis Type</source>
        <translation>B1轴.轴类型</translation>
    </message>
    <message>
        <source>B1 Axis.Double Driver</source>
        <translation>B1轴.双驱</translation>
    </message>
    <message>
        <source>B1 Axis.Encoder Reversed</source>
        <translation>B1轴.编码器反向</translation>
    </message>
    <message>
        <source>B1 Axis.Limit Type</source>
        <translation>B1轴.限位类型</translation>
    </message>
    <message>
        <source>B1 Axis.Home Type</source>
        <translation>B1轴.原点类型</translation>
    </message>
    <message>
        <source>B1 Axis Go Origin.Go Origin Sample Signal</source>
        <translation>B1轴回原点.回原点采样信号</translation>
    </message>
    <message>
        <source>B1 Axis Go Origin.Go Origin Direction</source>
        <translation>B1轴回原点.回原点方向</translation>
    </message>
    <message>
        <source>B1 Axis Go Origin.Go Origin Offset</source>
        <translation>B1轴回原点.回原点偏移</translation>
    </message>
    <message>
        <source>B1 Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>B1轴回原点.回原点使用Z信号</translation>
    </message>
    <message>
        <source>B1 Axis Go Origin.Go Origin Fast Speed</source>
        <translation>B1轴回原点.回原点快速速度</translation>
    </message>
    <message>
        <source>B1 Axis Go Origin.Go Origin Slow Speed</source>
        <translation>B1轴回原点.回原点慢速速度</translation>
    </message>
    <message>
        <source>B1 Axis Switch.Enable Axis Low Bit DO Port</source>
        <translation>B1轴开关.轴使能低位DO端口</translation>
    </message>
    <message>
        <source>B1 Axis Switch.Enable Axis Low Bit DO Logic</source>
        <translation>B1轴开关.轴使能低位DO逻辑</translation>
    </message>
    <message>
        <source>B1 Axis Switch.Enable Axis High Bit DO Port</source>
        <translation>B1轴开关.轴使能高位DO端口</translation>
    </message>
    <message>
        <source>B1 Axis Switch.Enable Axis High Bit DO Logic</source>
        <translation>B1轴开关.轴使能高位DO逻辑</translation>
    </message>
    <message>
        <source>B1 Axis Switch.Enable Axis Check DI Port</source>
        <translation>B1轴开关.轴使能检测DI端口</translation>
    </message>
    <message>
        <source>B2 Axis.Pulse Equivalent</source>
        <translation>B2轴.脉冲当量</translation>
    </message>
    <message>
        <source>B2 Axis.Axis Index</source>
        <translation>B2轴.轴号</translation>
    </message>
    <message>
        <source>B2 Axis.Axis Type</source>
        <translation>B2轴.轴类型</translation>
    </message>
    <message>
        <source>B2 Axis.Double Driver</source>
        <translation>B2轴.双驱</translation>
    </message>
    <message>
        <source>B2 Axis.Encoder Reversed</source>
        <translation>B2轴.编码器反向</translation>
    </message>
    <message>
        <source>B2 Axis.Limit Type</source>
        <translation>B2轴.限位类型</translation>
    </message>
    <message>
        <source>B2 Axis.Home Type</source>
        <translation>B2轴.原点类型</translation>
    </message>
    <message>
        <source>B2 Axis Go Origin.Go Origin Sample Signal</source>
        <translation>B2轴回原点.回原点采样信号</translation>
    </message>
    <message>
        <source>B2 Axis Go Origin.Go Origin Direction</source>
        <translation>B2轴回原点.回原点方向</translation>
    </message>
    <message>
        <source>B2 Axis Go Origin.Go Origin Offset</source>
        <translation>B2轴回原点.回原点偏移</translation>
    </message>
    <message>
        <source>B2 Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>B2轴回原点.回原点使用Z信号</translation>
    </message>
    <message>
        <source>B2 Axis Go Origin.Go Origin Fast Speed</source>
        <translation>B2轴回原点.回原点快速速度</translation>
    </message>
    <message>
        <source>B2 Axis Go Origin.Go Origin Slow Speed</source>
        <translation>B2轴回原点.回原点慢速速度</translation>
    </message>
    <message>
        <source>B3 Axis.Pulse Equivalent</source>
        <translation>B3轴.脉冲当量</translation>
    </message>
    <message>
        <source>B3 Axis.Axis Index</source>
        <translation>B3轴.轴号</translation>
    </message>
    <message>
        <source>B3 Axis.Axis Type</source>
        <translation>B3轴.轴类型</translation>
    </message>
    <message>
        <source>B3 Axis.Double Driver</source>
        <translation>B3轴.双驱</translation>
    </message>
    <message>
        <source>B3 Axis.Encoder Reversed</source>
        <translation>B3轴.编码器反向</translation>
    </message>
    <message>
        <source>B3 Axis.Limit Type</source>
        <translation>B3轴.限位类型</translation>
    </message>
    <message>
        <source>B3 Axis.Home Type</source>
        <translation>B3轴.原点类型</translation>
    </message>
    <message>
        <source>B3 Axis Go Origin.Go Origin Sample Signal</source>
        <translation>B3轴回原点.回原点采样信号</translation>
    </message>
    <message>
        <source>B3 Axis Go Origin.Go Origin Direction</source>
        <translation>B3轴回原点.回原点方向</translation>
    </message>
    <message>
        <source>B3 Axis Go Origin.Go Origin Offset</source>
        <translation>B3轴回原点.回原点偏移</translation>
    </message>
    <message>
        <source>B3 Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>B3轴回原点.回原点使用Z信号</translation>
    </message>
    <message>
        <source>B3 Axis Go Origin.Go Origin Fast Speed</source>
        <translation>B3轴回原点.回原点快速速度</translation>
    </message>
    <message>
        <source>B3 Axis Go Origin.Go Origin Slow Speed</source>
        <translation>B3轴回原点.回原点慢速速度</translation>
    </message>
    <message>
        <source>B3 Axis Switch.Enable Axis Low Bit DO Port</source>
        <translation>B3轴开关.轴使能低位DO端口</translation>
    </message>
    <message>
        <source>B3 Axis Switch.Enable Axis Low Bit DO Logic</source>
        <translation>B3轴开关.轴使能低位DO逻辑</translation>
    </message>
    <message>
        <source>B3 Axis Switch.Enable Axis High Bit DO Port</source>
        <translation>B3轴开关.轴使能高位DO端口</translation>
    </message>
    <message>
        <source>B3 Axis Switch.Enable Axis High Bit DO Logic</source>
        <translation>B3轴开关.轴使能高位DO逻辑</translation>
    </message>
    <message>
        <source>B3 Axis Switch.Enable Axis Check DI Port</source>
        <translation>B3轴开关.轴使能检测DI端口</translation>
    </message>
    <message>
        <source>V Axis.Pulse Equivalent</source>
        <translation>V轴.脉冲当量</translation>
    </message>
    <message>
        <source>V Axis.Max Length</source>
        <translation>V轴.最大行程</translation>
    </message>
    <message>
        <source>V Axis.Axis Index</source>
        <translation>V轴.轴号</translation>
    </message>
    <message>
        <source>V Axis.Axis Type</source>
        <translation>V轴.轴类型</translation>
    </message>
    <message>
        <source>V Axis.Double Driver</source>
        <translation>V轴.双驱</translation>
    </message>
    <message>
        <source>V Axis.Encoder Reversed</source>
        <translation>V轴.编码器反向</translation>
    </message>
    <message>
        <source>V Axis.Limit Type</source>
        <translation>V轴.限位类型</translation>
    </message>
    <message>
        <source>V Axis.Home Type</source>
        <translation>V轴.原点类型</translation>
    </message>
    <message>
        <source>V Axis Go Origin.Go Origin Sample Signal</source>
        <translation>V轴回原点.回原点采样信号</translation>
    </message>
    <message>
        <source>V Axis Go Origin.Go Origin Direction</source>
        <translation>V轴回原点.回原点方向</translation>
    </message>
    <message>
        <source>V Axis Go Origin.Go Origin Offset</source>
        <translation>V轴回原点.回原点偏移</translation>
    </message>
    <message>
        <source>V Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>V轴回原点.回原点使用Z信号</translation>
    </message>
    <message>
        <source>V Axis Go Origin.Go Origin Fast Speed</source>
        <translation>V轴回原点.回原点快速速度</translation>
    </message>
    <message>
        <source>V Axis Go Origin.Go Origin Slow Speed</source>
        <translation>V轴回原点.回原点慢速速度</translation>
    </message>
    <message>
        <source>Z Axis.Pulse Equivalent</source>
        <translation>Z轴.脉冲当量</translation>
    </message>
    <message>
        <source>Z Axis.Max Length</source>
        <translation>Z轴.最大行程</translation>
    </message>
    <message>
        <source>Z Axis.Axis Index</source>
        <translation>Z轴.轴号</translation>
    </message>
    <message>
        <source>Z Axis.Axis Type</source>
        <translation>Z轴.轴类型</translation>
    </message>
    <message>
        <source>Z Axis.Double Driver</source>
        <translation>Z轴.双驱</translation>
    </message>
    <message>
        <source>Z Axis.Encoder Reversed</source>
        <translation>Z轴.编码器反向</translation>
    </message>
    <message>
        <source>Z Axis.Limit Type</source>
        <translation>Z轴.限位类型</translation>
    </message>
    <message>
        <source>Z Axis.Home Type</source>
        <translation>Z轴.原点类型</translation>
    </message>
    <message>
        <source>Z Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Z轴回原点.回原点采样信号</translation>
    </message>
    <message>
        <source>Z Axis Go Origin.Go Origin Direction</source>
        <translation>Z轴回原点.回原点方向</translation>
    </message>
    <message>
        <source>Z Axis Go Origin.Go Origin Offset</source>
        <translation>Z轴回原点.回原点偏移</translation>
    </message>
    <message>
        <source>Z Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Z轴回原点.回原点使用Z信号</translation>
    </message>
    <message>
        <source>Z Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Z轴回原点.回原点快速速度</translation>
    </message>
    <message>
        <source>Z Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Z轴回原点.回原点慢速速度</translation>
    </message>
    <message>
        <source>B Axis.Pulse Equivalent</source>
        <translation>B轴.脉冲当量</translation>
    </message>
    <message>
        <source>B Axis.Axis Index</source>
        <translation>B轴.轴号</translation>
    </message>
    <message>
        <source>B Axis.Axis Type</source>
        <translation>B轴.轴类型</translation>
    </message>
    <message>
        <source>B Axis.Double Driver</source>
        <translation>B轴.双驱</translation>
    </message>
    <message>
        <source>B Axis.Encoder Reversed</source>
        <translation>B轴.编码器反向</translation>
    </message>
    <message>
        <source>B Axis.Limit Type</source>
        <translation>B轴.限位类型</translation>
    </message>
    <message>
        <source>B Axis.Home Type</source>
        <translation>B轴.原点类型</translation>
    </message>
    <message>
        <source>B Axis Go Origin.Go Origin Sample Signal</source>
        <translation>B轴回原点.回原点采样信号</translation>
    </message>
    <message>
        <source>B Axis Go Origin.Go Origin Direction</source>
        <translation>B轴回原点.回原点方向</translation>
    </message>
    <message>
        <source>B Axis Go Origin.Go Origin Offset</source>
        <translation>B轴回原点.回原点偏移</translation>
    </message>
    <message>
        <source>B Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>B轴回原点.回原点使用Z信号</translation>
    </message>
    <message>
        <source>B Axis Go Origin.Go Origin Fast Speed</source>
        <translation>B轴回原点.回原点快速速度</translation>
    </message>
    <message>
        <source>B Axis Go Origin.Go Origin Slow Speed</source>
        <translation>B轴回原点.回原点慢速速度</translation>
    </message>
    <message>
        <source>Ext U Axis.Pulse Equivalent</source>
        <translation>扩展U轴.脉冲当量</translation>
    </message>
    <message>
        <source>Ext U Axis.Max Length</source>
        <translation>扩展U轴.最大行程</translation>
    </message>
    <message>
        <source>Ext U Axis.Axis Type</source>
        <translation>扩展U轴.轴类型</translation>
    </message>
    <message>
        <source>Ext U Axis.Limit Type</source>
        <translation>扩展U轴.限位类型</translation>
    </message>
    <message>
        <source>Ext U Axis.Home Type</source>
        <translation>扩展U轴.原点类型</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin.Go Origin Sample Signal</source>
        <translation>扩展U轴回原点.回原点采样信号</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin.Go Origin Direction</source>
        <translation>扩展U轴回原点.回原点方向</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin.Go Origin Offset</source>
        <translation>扩展U轴回原点.回原点偏移</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>扩展U轴回原点.回原点使用Z信号</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin.Go Origin Fast Speed</source>
        <translation>扩展U轴回原点.回原点快速速度</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin.Go Origin Slow Speed</source>
        <translation>扩展U轴回原点.回原点慢速速度</translation>
    </message>
    <message>
        <source>Ext V Axis.Pulse Equivalent</source>
        <translation>扩展V轴.脉冲当量</translation>
    </message>
    <message>
        <source>Ext V Axis.Max Length</source>
        <translation>扩展V轴.最大行程</translation>
    </message>
    <message>
        <source>Ext V Axis.Axis Type</source>
        <translation>扩展V轴.轴类型</translation>
    </message>
    <message>
        <source>Ext V Axis.Limit Type</source>
        <translation>扩展V轴.限位类型</translation>
    </message>
    <message>
        <source>Ext V Axis.Home Type</source>
        <translation>扩展V轴.原点类型</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin.Go Origin Sample Signal</source>
        <translation>扩展V轴回原点.回原点采样信号</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin.Go Origin Direction</source>
        <translation>扩展V轴回原点.回原点方向</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin.Go Origin Offset</source>
        <translation>扩展V轴回原点.回原点偏移</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>扩展V轴回原点.回原点使用Z信号</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin.Go Origin Fast Speed</source>
        <translation>扩展V轴回原点.回原点快速速度</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin.Go Origin Slow Speed</source>
        <translation>扩展V轴回原点.回原点慢速速度</translation>
    </message>
    <message>
        <source>Advanced.Use Double Go Origin Mode</source>
        <translation>高级.使用双回原点模式</translation>
    </message>
    <message>
        <source>Advanced.Enable Double Driver Alarm</source>
        <translation>高级.启用双驱报警</translation>
    </message>
    <message>
        <source>Advanced.Double Driver Tolerance</source>
        <translation>高级.双驱允许偏差</translation>
    </message>
    <message>
        <source>Advanced.Double Driver Tolerance Time</source>
        <translation>高级.双驱偏差时间</translation>
    </message>
    <message>
        <source>Advanced.Enable Encoder 4 Multiplier Freqency</source>
        <translation>高级.启用编码器4倍频</translation>
    </message>
    <message>
        <source>Advanced.Mark Point Enable X Axis</source>
        <translation>高级.标记点启用X轴</translation>
    </message>
    <message>
        <source>Advanced.Mark Point Enable Y Axis</source>
        <translation>高级.标记点启用Y轴</translation>
    </message>
    <message>
        <source>Advanced.Mark Point Enable B Axis</source>
        <translation>高级.标记点启用B轴</translation>
    </message>
    <message>
        <source>Advanced.Return Home Point Enable X Axis</source>
        <translation>高级.回停靠点启用X轴</translation>
    </message>
    <message>
        <source>Advanced.Return Home Point Enable Y Axis</source>
        <translation>高级.回停靠点启用Y轴</translation>
    </message>
    <message>
        <source>Advanced.Return Home Point Enable B Axis</source>
        <translation>高级.回停靠点启用B轴</translation>
    </message>
    <message>
        <source>Advanced.X/Y Axis Manual Jog Change</source>
        <translation>高级.X/Y轴点动互换</translation>
    </message>
    <message>
        <source>Advanced.X Axis Manual Jog Reverse Direction</source>
        <translation>高级.X轴点动反向</translation>
    </message>
    <message>
        <source>Advanced.Y Axis Manual Jog Reverse Direction</source>
        <translation>高级.Y轴点动反向</translation>
    </message>
    <message>
        <source>Seek Center.X Axis Center Offset</source>
        <translation>寻中.X轴中心偏移</translation>
    </message>
    <message>
        <source>Seek Center.Z Axis Center Offset</source>
        <translation>寻中.Z轴中心偏移</translation>
    </message>
    <message>
        <source>Axis Mapping.Z Axis Positive Limit Mapping DI Port</source>
        <translation>轴映射.Z轴正限位映射DI端口</translation>
    </message>
    <message>
        <source>Axis Mapping.Z Axis Negative Limit Mapping DI Port</source>
        <translation>轴映射.Z轴负限位映射DI端口</translation>
    </message>
    <message>
        <source>Axis Mapping.Z Axis Origin Mapping DI Port</source>
        <translation>轴映射.Z轴原点映射DI端口</translation>
    </message>
    <message>
        <source>Axis Mapping.A Axis Positive Limit Mapping DI Port</source>
        <translation>轴映射.A轴正限位映射DI端口</translation>
    </message>
    <message>
        <source>Axis Mapping.A Axis Negative Limit Mapping DI Port</source>
        <translation>轴映射.A轴负限位映射DI端口</translation>
    </message>
    <message>
        <source>Short Tail.Enable Short Tail</source>
        <translation>短尾料.启用短尾料</translation>
    </message>
    <message>
        <source>Short Tail.Y Axis Extra Distance Length</source>
        <translation>短尾料.Y轴额外距离</translation>
    </message>
    <message>
        <source>Short Tail.Short Tail Tube Trigger Condition Y Axis Position(Need To Be Less Than Y Axis Travel)</source>
        <translation>短尾料.短尾料触发条件Y轴位置(需小于Y轴行程)</translation>
    </message>
    <message>
        <source>Short Tail Straddle Chuck.Straddle Chuck Action</source>
        <translation>短尾料跨卡盘.跨卡盘动作</translation>
    </message>
    <message>
        <source>Short Tail Straddle Chuck.Straddle Chuck Restore Action</source>
        <translation>短尾料跨卡盘.跨卡盘恢复动作</translation>
    </message>
    <message>
        <source>Short Tail.Short Tail Tube Mode Open Max Position</source>
        <translation>短尾料.短尾料模式开启最大位置</translation>
    </message>
    <message>
        <source>Hardware.AF Connect Type</source>
        <translation>硬件.AF连接方式</translation>
    </message>
    <message>
        <source>Hardware.Enable Advanced AF Serial Port</source>
        <translation>硬件.启用高级AF串口</translation>
    </message>
    <message>
        <source>AF Axis.Axis Index</source>
        <translation>AF轴.轴号</translation>
    </message>
    <message>
        <source>AF Axis.Reverse Axis Direction</source>
        <translation>AF轴.轴方向反向</translation>
    </message>
    <message>
        <source>AF Axis.Pulse Equivalent</source>
        <translation>AF轴.脉冲当量</translation>
    </message>
    <message>
        <source>AF Axis.Min Position</source>
        <translation>AF轴.最小位置</translation>
    </message>
    <message>
        <source>AF Axis.Max Position</source>
        <translation>AF轴.最大位置</translation>
    </message>
    <message>
        <source>AF Axis.Limit Type</source>
        <translation>AF轴.限位类型</translation>
    </message>
    <message>
        <source>AF Axis.Home Type</source>
        <translation>AF轴.原点类型</translation>
    </message>
    <message>
        <source>AF Axis.Move Acc</source>
        <translation>AF轴.移动加速度</translation>
    </message>
    <message>
        <source>AF Axis Go Origin.Go Origin Sample Signal</source>
        <translation>AF轴回原点.回原点采样信号</translation>
    </message>
    <message>
        <source>AF Axis Go Origin.Go Origin Direction</source>
        <translation>AF轴回原点.回原点方向</translation>
    </message>
    <message>
        <source>AF Axis Go Origin.Go Origin Offset</source>
        <translation>AF轴回原点.回原点偏移</translation>
    </message>
    <message>
        <source>AF Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>AF轴回原点.回原点使用Z信号</translation>
    </message>
    <message>
        <source>AF Axis Go Origin.Go Origin Fast Speed</source>
        <translation>AF轴回原点.回原点快速速度</translation>
    </message>
    <message>
        <source>AF Axis Go Origin.Go Origin Slow Speed</source>
        <translation>AF轴回原点.回原点慢速速度</translation>
    </message>
    <message>
        <source>Hardware.Extend Card Connect Type</source>
        <translation>硬件.扩展卡连接方式</translation>
    </message>
    <message>
        <source>Hardware.Extend Card Model</source>
        <translation>硬件.扩展卡型号</translation>
    </message>
    <message>
        <source>Hardware.Laser Connect Type</source>
        <translation>硬件.激光器连接方式</translation>
    </message>
    <message>
        <source>Hardware.Laser Model</source>
        <translation>硬件.激光器型号</translation>
    </message>
    <message>
        <source>IO.Laser Gate</source>
        <translation>IO.激光闸门</translation>
    </message>
    <message>
        <source>IO.Laser</source>
        <translation>IO.激光</translation>
    </message>
    <message>
        <source>IO.Red Light</source>
        <translation>IO.红光</translation>
    </message>
    <message>
        <source>DA.DA Index</source>
        <translation>DA.DA序号</translation>
    </message>
    <message>
        <source>DA.DA Range</source>
        <translation>DA.DA范围</translation>
    </message>
    <message>
        <source>DA.DA Default Enable</source>
        <translation>DA.DA默认启用</translation>
    </message>
    <message>
        <source>PC Serial.Serial Port</source>
        <translation>电脑串口.串口</translation>
    </message>
    <message>
        <source>Normal Pressure.Air</source>
        <translation>常压.空气</translation>
    </message>
    <message>
        <source>Normal Pressure.O2</source>
        <translation>常压.O2</translation>
    </message>
    <message>
        <source>Normal Pressure.N2</source>
        <translation>常压.N2</translation>
    </message>
    <message>
        <source>High Pressure.High Air</source>
        <translation>高压.高压空气</translation>
    </message>
    <message>
        <source>High Pressure.High O2</source>
        <translation>高压.高压O2</translation>
    </message>
    <message>
        <source>High Pressure.High N2</source>
        <translation>高压.高压N2</translation>
    </message>
    <message>
        <source>Advanced.Side Protect Gas</source>
        <translation>高级.侧吹保护气</translation>
    </message>
    <message>
        <source>Proportional Valve.Air Power DO Port</source>
        <translation>比例阀.空气电源DO端口</translation>
    </message>
    <message>
        <source>Proportional Valve.Air DA Index</source>
        <translation>比例阀.空气DA序号</translation>
    </message>
    <message>
        <source>Proportional Valve.Air Max Pressure</source>
        <translation>比例阀.空气最大压力</translation>
    </message>
    <message>
        <source>Proportional Valve.O2 Power DO Port</source>
        <translation>比例阀.O2电源DO端口</translation>
    </message>
    <message>
        <source>Proportional Valve.O2 DA Index</source>
        <translation>比例阀.O2 DA序号</translation>
    </message>
    <message>
        <source>Proportional Valve.O2 Max Pressure</source>
        <translation>比例阀.O2最大压力</translation>
    </message>
    <message>
        <source>Proportional Valve.N2 Power DO Port</source>
        <translation>比例阀.N2电源DO端口</translation>
    </message>
    <message>
        <source>Proportional Valve.N2 DA Index</source>
        <translation>比例阀.N2 DA序号</translation>
    </message>
    <message>
        <source>Proportional Valve.N2 Max Pressure</source>
        <translation>比例阀.N2最大压力</translation>
    </message>
    <message>
        <source>Proportional Valve.DA Range</source>
        <translation>比例阀.DA范围</translation>
    </message>
    <message>
        <source>Total.Gas Warn DI</source>
        <translation>总计.气体报警DI</translation>
    </message>
    <message>
        <source>Total.Gas Warn DI Type</source>
        <translation>总计.气体报警DI类型</translation>
    </message>
    <message>
        <source>Total.Low Gas Warn DI</source>
        <translation>总计.低气压报警DI</translation>
    </message>
    <message>
        <source>Total.Low Gas Warn DI Type</source>
        <translation>总计.低气压报警DI类型</translation>
    </message>
    <message>
        <source>Total.High Gas Warn DI</source>
        <translation>总计.高气压报警DI</translation>
    </message>
    <message>
        <source>Total.High Gas Warn DI Type</source>
        <translation>总计.高气压报警DI类型</translation>
    </message>
    <message>
        <source>Normal Pressure.Air Warn DI</source>
        <translation>常压.空气报警DI</translation>
    </message>
    <message>
        <source>Normal Pressure.Air Warn DI Type</source>
        <translation>常压.空气报警DI类型</translation>
    </message>
    <message>
        <source>Normal Pressure.O2 Warn DI</source>
        <translation>常压.O2报警DI</translation>
    </message>
    <message>
        <source>Normal Pressure.O2 Warn DI Type</source>
        <translation>常压.O2报警DI类型</translation>
    </message>
    <message>
        <source>Normal Pressure.N2 Warn DI</source>
        <translation>常压.N2报警DI</translation>
    </message>
    <message>
        <source>Normal Pressure.N2 Warn DI Type</source>
        <translation>常压.N2报警DI类型</translation>
    </message>
    <message>
        <source>High Pressure.High Air Warn DI</source>
        <translation>高压.高压空气报警DI</translation>
    </message>
    <message>
        <source>High Pressure.High Air Warn DI Type</source>
        <translation>高压.高压空气报警DI类型</translation>
    </message>
    <message>
        <source>High Pressure.High O2 Warn DI</source>
        <translation>高压.高压O2报警DI</translation>
    </message>
    <message>
        <source>High Pressure.High O2 Warn DI Type</source>
        <translation>高压.高压O2报警DI类型</translation>
    </message>
    <message>
        <source>High Pressure.High N2 Warn DI</source>
        <translation>高压.高压N2报警DI</translation>
    </message>
    <message>
        <source>High Pressure.High N2 Warn DI Type</source>
        <translation>高压.高压N2报警DI类型</translation>
    </message>
    <message>
        <source>Other.Gas Warn Detection Delay</source>
        <translation>其他.气体报警检测延时</translation>
    </message>
    <message>
        <source>Indicator.{30D22CFF-7AFB-4624-8CF6-D9C407F63C34}/{6493FAD8-C6A6-4F06-AC49-C6CE5AB549B0}/{DE26815A-E0AD-4D76-B458-F6A987252FB0}/{C1E21A03-8ACD-4F77-8673-01A528C7381F}/{13A31990-E3D9-435F-84EF-96B834835A25}/{D479F86E-7D05-4EB1-9DCE-7F7CE9807D78}/{E401D781-C53C-44A5-98A8-46C5D701F130}</source>
        <translation>指示灯.{30D22CFF-7AFB-4624-8CF6-D9C407F63C34}/{6493FAD8-C6A6-4F06-AC49-C6CE5AB549B0}/{DE26815A-E0AD-4D76-B458-F6A987252FB0}/{C1E21A03-8ACD-4F77-8673-01A528C7381F}/{13A31990-E3D9-435F-84EF-96B834835A25}/{D479F86E-7D05-4EB1-9DCE-7F7CE9807D78}/{E401D781-C53C-44A5-98A8-46C5D701F130}</translation>
    </message>
    <message>
        <source>Custom DO.{8E5DECC6-ADD5-41D2-A9D7-1856CBC0A67F}/{0747B8AD-4F6F-467D-A418-7D00C6CDB76E}/{6857DEC7-7C7A-49A5-B95E-09801D2AE18F}/{2BAE8B57-5366-4B37-B688-E41E9478C78A}</source>
        <translation>自定义输出.{8E5DECC6-ADD5-41D2-A9D7-1856CBC0A67F}/{0747B8AD-4F6F-467D-A418-7D00C6CDB76E}/{6857DEC7-7C7A-49A5-B95E-09801D2AE18F}/{2BAE8B57-5366-4B37-B688-E41E9478C78A}</translation>
    </message>
    <message>
        <source>Lubricate.Self-Lubricate DO Port</source>
        <translation>润滑.自动润滑DO端口</translation>
    </message>
    <message>
        <source>Lubricate.Self-Lubricate DO Logic</source>
        <translation>润滑.自动润滑DO逻辑</translation>
    </message>
    <message>
        <source>Lubricate.Self-Luricate Interval</source>
        <translation>润滑.自动润滑间隔</translation>
    </message>
    <message>
        <source>Lubricate.Self-Luricate Keep Time</source>
        <translation>润滑.自动润滑保持时间</translation>
    </message>
    <message>
        <source>Lubricate.Self-Luricate DO Auto Close After Delay</source>
        <translation>润滑.自动润滑DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Advanced.System Start Auto Open DO Port</source>
        <translation>高级.系统启动自动打开DO端口</translation>
    </message>
    <message>
        <source>Advanced.System Start Auto Open DO Logic</source>
        <translation>高级.系统启动自动打开DO逻辑</translation>
    </message>
    <message>
        <source>Advanced.After Process Done DO Port</source>
        <translation>高级.加工完成后DO端口</translation>
    </message>
    <message>
        <source>Advanced.After Process Done DO Logic</source>
        <translation>高级.加工完成后DO逻辑</translation>
    </message>
    <message>
        <source>Advanced.After Process Done Delay</source>
        <translation>高级.加工完成后延时</translation>
    </message>
    <message>
        <source>Advanced.After Process Done DO Auto Close After Delay</source>
        <translation>高级.加工完成DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Advanced.After ZF Move To Safe Position DO Port</source>
        <translation>高级.ZF移到安全位置后DO端口</translation>
    </message>
    <message>
        <source>Advanced.After ZF Move To Safe Position DO Logic</source>
        <translation>高级.ZF移到安全位置后DO逻辑</translation>
    </message>
    <message>
        <source>Custom Action.{977EF107-2099-4868-97EC-E8DC4DAFC154}/{10DC3709-9B29-4B07-8D55-543519C60326}/{DF2920AF-7BC4-48B2-8855-53D8C87640CC}</source>
        <translation>自定义动作.{977EF107-2099-4868-97EC-E8DC4DAFC154}/{10DC3709-9B29-4B07-8D55-543519C60326}/{DF2920AF-7BC4-48B2-8855-53D8C87640CC}</translation>
    </message>
    <message>
        <source>Custom Warning.{CE4097B2-6905-4DE5-A467-1A164EDC6E1C}/{93A6468E-9ED6-4809-BCA5-B1080E86B338}/{AB5F61CF-8971-435C-8180-D53F6E07DD0B}</source>
        <translation>自定义报警.{CE4097B2-6905-4DE5-A467-1A164EDC6E1C}/{93A6468E-9ED6-4809-BCA5-B1080E86B338}/{AB5F61CF-8971-435C-8180-D53F6E07DD0B}</translation>
    </message>
    <message>
        <source>Custom Info.{30741D11-8454-4DD7-9862-83EB1B80E6BB}/{E7126A5A-FCA0-4AFF-A3BB-04C9CC8E9132}</source>
        <translation>自定义信息.{30741D11-8454-4DD7-9862-83EB1B80E6BB}/{E7126A5A-FCA0-4AFF-A3BB-04C9CC8E9132}</translation>
    </message>
    <message>
        <source>Holder 1.Auto Down Position</source>
        <translation>托料架1.自动放下位置</translation>
    </message>
    <message>
        <source>Holder 1.Warning Position(Greater Than Auto Down Position)</source>
        <translation>托料架1.报警位置(大于自动放下位置)</translation>
    </message>
    <message>
        <source>Holder 1.Auto Up Position(Less Than Auto Down Position)</source>
        <translation>托料架1.自动抬起位置(小于自动放下位置)</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up DO Port</source>
        <translation>托料架1抬起.抬起DO端口</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up DO Logic</source>
        <translation>托料架1抬起.抬起DO逻辑</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up Done DI Port</source>
        <translation>托料架1抬起.抬起到位DI端口</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up Done DI Type</source>
        <translation>托料架1抬起.抬起到位DI类型</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down DO Port</source>
        <translation>托料架1放下.放下DO端口</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down DO Logic</source>
        <translation>托料架1放下.放下DO逻辑</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down Done DI Port</source>
        <translation>托料架1放下.放下到位DI端口</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down Done DI Type</source>
        <translation>托料架1放下.放下到位DI类型</translation>
    </message>
    <message>
        <source>Holder 1.Install Position</source>
        <translation>托料架1.安装位置</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up Delay</source>
        <translation>托料架1抬起.抬起延时</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up DO Auto Close After Delay</source>
        <translation>托料架1抬起.抬起DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up DO Auto Close After Done</source>
        <translation>托料架1抬起.抬起DO到位后自动关闭</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down Delay</source>
        <translation>托料架1放下.放下延时</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down DO Auto Close After Delay</source>
        <translation>托料架1放下.放下DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down DO Auto Close After Done</source>
        <translation>托料架1放下.放下DO到位后自动关闭</translation>
    </message>
    <message>
        <source>Holder 2.Auto Down Position</source>
        <translation>托料架2.自动放下位置</translation>
    </message>
    <message>
        <source>Holder 2.Warning Position(Greater Than Auto Down Position)</source>
        <translation>托料架2.报警位置(大于自动放下位置)</translation>
    </message>
    <message>
        <source>Holder 2.Auto Up Position(Less Than Auto Down Position)</source>
        <translation>托料架2.自动抬起位置(小于自动放下位置)</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up DO Port</source>
        <translation>托料架2抬起.抬起DO端口</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up DO Logic</source>
        <translation>托料架2抬起.抬起DO逻辑</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up Done DI Port</source>
        <translation>托料架2抬起.抬起到位DI端口</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up Done DI Type</source>
        <translation>托料架2抬起.抬起到位DI类型</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down DO Port</source>
        <translation>托料架2放下.放下DO端口</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down DO Logic</source>
        <translation>托料架2放下.放下DO逻辑</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down Done DI Port</source>
        <translation>托料架2放下.放下到位DI端口</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down Done DI Type</source>
        <translation>托料架2放下.放下到位DI类型</translation>
    </message>
    <message>
        <source>Holder 2.Install Position</source>
        <translation>托料架2.安装位置</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up Delay</source>
        <translation>托料架2抬起.抬起延时</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up DO Auto Close After Delay</source>
        <translation>托料架2抬起.抬起DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up DO Auto Close After Done</source>
        <translation>托料架2抬起.抬起DO到位后自动关闭</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down Delay</source>
        <translation>托料架2放下.放下延时</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down DO Auto Close After Delay</source>
        <translation>托料架2放下.放下DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down DO Auto Close After Done</source>
        <translation>托料架2放下.放下DO到位后自动关闭</translation>
    </message>
    <message>
        <source>Holder 3.Auto Down Position</source>
        <translation>托料架3.自动放下位置</translation>
    </message>
    <message>
        <source>Holder 3.Warning Position(Greater Than Auto Down Position)</source>
        <translation>托料架3.报警位置(大于自动放下位置)</translation>
    </message>
    <message>
        <source>Holder 3.Auto Up Position(Less Than Auto Down Position)</source>
        <translation>托料架3.自动抬起位置(小于自动放下位置)</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up DO Port</source>
        <translation>托料架3抬起.抬起DO端口</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up DO Logic</source>
        <translation>托料架3抬起.抬起DO逻辑</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up Done DI Port</source>
        <translation>托料架3抬起.抬起到位DI端口</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up Done DI Type</source>
        <translation>托料架3抬起.抬起到位DI类型</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down DO Port</source>
        <translation>托料架3放下.放下DO端口</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down DO Logic</source>
        <translation>托料架3放下.放下DO逻辑</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down Done DI Port</source>
        <translation>托料架3放下.放下到位DI端口</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down Done DI Type</source>
        <translation>托料架3放下.放下到位DI类型</translation>
    </message>
    <message>
        <source>Holder 3.Install Position</source>
        <translation>托料架3.安装位置</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up Delay</source>
        <translation>托料架3抬起.抬起延时</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up DO Auto Close After Delay</source>
        <translation>托料架3抬起.抬起DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up DO Auto Close After Done</source>
        <translation>托料架3抬起.抬起DO到位后自动关闭</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down Delay</source>
        <translation>托料架3放下.放下延时</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down DO Auto Close After Delay</source>
        <translation>托料架3放下.放下DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down DO Auto Close After Done</source>
        <translation>托料架3放下.放下DO到位后自动关闭</translation>
    </message>
    <message>
        <source>Holder 4.Auto Down Position</source>
        <translation>托料架4.自动放下位置</translation>
    </message>
    <message>
        <source>Holder 4.Warning Position(Greater Than Auto Down Position)</source>
        <translation>托料架4.报警位置(大于自动放下位置)</translation>
    </message>
    <message>
        <source>Holder 4.Auto Up Position(Less Than Auto Down Position)</source>
        <translation>托料架4.自动抬起位置(小于自动放下位置)</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up DO Port</source>
        <translation>托料架4抬起.抬起DO端口</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up DO Logic</source>
        <translation>托料架4抬起.抬起DO逻辑</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up Done DI Port</source>
        <translation>托料架4抬起.抬起到位DI端口</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up Done DI Type</source>
        <translation>托料架4抬起.抬起到位DI类型</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down DO Port</source>
        <translation>托料架4放下.放下DO端口</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down DO Logic</source>
        <translation>托料架4放下.放下DO逻辑</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down Done DI Port</source>
        <translation>托料架4放下.放下到位DI端口</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down Done DI Type</source>
        <translation>托料架4放下.放下到位DI类型</translation>
    </message>
    <message>
        <source>Holder 4.Install Position</source>
        <translation>托料架4.安装位置</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up Delay</source>
        <translation>托料架4抬起.抬起延时</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up DO Auto Close After Delay</source>
        <translation>托料架4抬起.抬起DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up DO Auto Close After Done</source>
        <translation>托料架4抬起.抬起DO到位后自动关闭</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down Delay</source>
        <translation>托料架4放下.放下延时</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down DO Auto Close After Delay</source>
        <translation>托料架4放下.放下DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down DO Auto Close After Done</source>
        <translation>托料架4放下.放下DO到位后自动关闭</translation>
    </message>
    <message>
        <source>Advanced.Holder Main Valve DO Port</source>
        <translation>高级.托料架总阀DO端口</translation>
    </message>
    <message>
        <source>Advanced.Holder Main Valve DO Logic</source>
        <translation>高级.托料架总阀DO逻辑</translation>
    </message>
    <message>
        <source>Advanced.Allow Holder Auto Lift Up</source>
        <translation>高级.允许托料架自动抬起</translation>
    </message>
    <message>
        <source>Advanced.Allow Holder Lift Up DI Port</source>
        <translation>高级.允许托料架抬起DI端口</translation>
    </message>
    <message>
        <source>Advanced.Allow Holder Lift Up DI Type</source>
        <translation>高级.允许托料架抬起DI类型</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp DO Port</source>
        <translation>主卡盘夹紧.夹紧DO端口</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp DO Logic</source>
        <translation>主卡盘夹紧.夹紧DO逻辑</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp Delay</source>
        <translation>主卡盘夹紧.夹紧延时</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp DO Auto Close After Delay</source>
        <translation>主卡盘夹紧.夹紧DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp DO Auto Close After Done</source>
        <translation>主卡盘夹紧.夹紧DO到位后自动关闭</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp Done DI Port</source>
        <translation>主卡盘夹紧.夹紧到位DI端口</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp Done DI Type</source>
        <translation>主卡盘夹紧.夹紧到位DI类型</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Delay After Clamp Chuck</source>
        <translation>主卡盘夹紧.卡盘夹紧后延时</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose DO Port</source>
        <translation>主卡盘松开.松开DO端口</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose DO Logic</source>
        <translation>主卡盘松开.松开DO逻辑</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose Delay</source>
        <translation>主卡盘松开.松开延时</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose DO Auto Close After Delay</source>
        <translation>主卡盘松开.松开DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose DO Auto Close After Done</source>
        <translation>主卡盘松开.松开DO到位后自动关闭</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose Done DI Port</source>
        <translation>主卡盘松开.松开到位DI端口</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose Done DI Type</source>
        <translation>主卡盘松开.松开到位DI类型</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Delay After Loose Chuck</source>
        <translation>主卡盘松开.卡盘松开后延时</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp DO Port</source>
        <translation>中卡盘夹紧.夹紧DO端口</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp DO Logic</source>
        <translation>中卡盘夹紧.夹紧DO逻辑</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp Delay</source>
        <translation>中卡盘夹紧.夹紧延时</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp DO Auto Close After Delay</source>
        <translation>中卡盘夹紧.夹紧DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp DO Auto Close After Done</source>
        <translation>中卡盘夹紧.夹紧DO到位后自动关闭</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp Done DI Port</source>
        <translation>中卡盘夹紧.夹紧到位DI端口</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp Done DI Type</source>
        <translation>中卡盘夹紧.夹紧到位DI类型</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Delay After Clamp Chuck</source>
        <translation>中卡盘夹紧.卡盘夹紧后延时</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose DO Port</source>
        <translation>中卡盘松开.松开DO端口</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose DO Logic</source>
        <translation>中卡盘松开.松开DO逻辑</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose Delay</source>
        <translation>中卡盘松开.松开延时</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose DO Auto Close After Delay</source>
        <translation>中卡盘松开.松开DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose DO Auto Close After Done</source>
        <translation>中卡盘松开.松开DO到位后自动关闭</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose Done DI Port</source>
        <translation>中卡盘松开.松开到位DI端口</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose Done DI Type</source>
        <translation>中卡盘松开.松开到位DI类型</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Delay After Loose Chuck</source>
        <translation>中卡盘松开.卡盘松开后延时</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp DO Port</source>
        <translation>尾卡盘夹紧.夹紧DO端口</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp DO Logic</source>
        <translation>尾卡盘夹紧.夹紧DO逻辑</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp Delay</source>
        <translation>尾卡盘夹紧.夹紧延时</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp DO Auto Close After Delay</source>
        <translation>尾卡盘夹紧.夹紧DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp DO Auto Close After Done</source>
        <translation>尾卡盘夹紧.夹紧DO到位后自动关闭</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp Done DI Port</source>
        <translation>尾卡盘夹紧.夹紧到位DI端口</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp Done DI Type</source>
        <translation>尾卡盘夹紧.夹紧到位DI类型</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Delay After Clamp Chuck</source>
        <translation>尾卡盘夹紧.卡盘夹紧后延时</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose DO Port</source>
        <translation>尾卡盘松开.松开DO端口</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose DO Logic</source>
        <translation>尾卡盘松开.松开DO逻辑</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose Delay</source>
        <translation>尾卡盘松开.松开延时</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose DO Auto Close After Delay</source>
        <translation>尾卡盘松开.松开DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose DO Auto Close After Done</source>
        <translation>尾卡盘松开.松开DO到位后自动关闭</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose Done DI Port</source>
        <translation>尾卡盘松开.松开到位DI端口</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose Done DI Type</source>
        <translation>尾卡盘松开.松开到位DI类型</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Delay After Loose Chuck</source>
        <translation>尾卡盘松开.卡盘松开后延时</translation>
    </message>
    <message>
        <source>General.Offload Mode</source>
        <translation>常规.下料模式</translation>
    </message>
    <message>
        <source>General.Tube Offloader Lift Up Y Axis Length</source>
        <translation>常规.下料架抬起Y轴长度</translation>
    </message>
    <message>
        <source>General.Before Tube Offloader Lay Down Delay</source>
        <translation>常规.下料架放下前延时</translation>
    </message>
    <message>
        <source>Offloader 1.Control DO Port</source>
        <translation>下料架1.控制DO端口</translation>
    </message>
    <message>
        <source>Offloader 1.Control DO Logic</source>
        <translation>下料架1.控制DO逻辑</translation>
    </message>
    <message>
        <source>Offloader 2.Control DO Port</source>
        <translation>下料架2.控制DO端口</translation>
    </message>
    <message>
        <source>Offloader 2.Control DO Logic</source>
        <translation>下料架2.控制DO逻辑</translation>
    </message>
    <message>
        <source>Offloader 3.Control DO Port</source>
        <translation>下料架3.控制DO端口</translation>
    </message>
    <message>
        <source>Offloader 3.Control DO Logic</source>
        <translation>下料架3.控制DO逻辑</translation>
    </message>
    <message>
        <source>Auto Feed Tube.Enable Loop Feed</source>
        <translation>自动送料.启用循环送料</translation>
    </message>
    <message>
        <source>Auto Feed Tube.Enable Return Rotate Center B Before Feed Tube</source>
        <translation>自动送料.送料前B轴回旋转中心</translation>
    </message>
    <message>
        <source>Auto Feed Tube.Return Rotate Center B Axis Deviation Angle </source>
        <translation>自动送料.回旋转中心B轴偏差角度 </translation>
    </message>
    <message>
        <source>Auto Feed Tube.Enable Aux Clutch When Process Start</source>
        <translation>自动送料.加工开始时启用辅助夹爪</translation>
    </message>
    <message>
        <source>Dust Extraction.Dust Extraction DO Port</source>
        <translation>除尘.除尘DO端口</translation>
    </message>
    <message>
        <source>Dust Extraction.Dust Extraction DO Logic</source>
        <translation>除尘.除尘DO逻辑</translation>
    </message>
    <message>
        <source>Dust Extraction.Dust Extraction DO Open or Close Delay</source>
        <translation>除尘.除尘DO开关延时</translation>
    </message>
    <message>
        <source>Advanced Dynamic Feed Tube.Enable Advanced Dynamic Feed Tube</source>
        <translation>高级动态送料.启用高级动态送料</translation>
    </message>
    <message>
        <source>Advanced Dynamic Feed Tube.Advanced Dynamic Feed Tube Minimum Length</source>
        <translation>高级动态送料.高级动态送料最小长度</translation>
    </message>
    <message>
        <source>Advanced Dynamic Feed Tube.Enable each pull center</source>
        <translation>高级动态送料.启用每次拉料回中</translation>
    </message>
    <message>
        <source>Y1 Axis.Auxiliary Clamp Offset</source>
        <translation>Y1轴.辅助夹紧偏移</translation>
    </message>
    <message>
        <source>Y1 Axis.Y1 Feed Tube Offset</source>
        <translation>Y1轴.Y1送料偏移</translation>
    </message>
    <message>
        <source>Y1 Axis.Y1 Cut Start Position</source>
        <translation>Y1轴.Y1切割起始位置</translation>
    </message>
    <message>
        <source>Y1 Axis.Y1 Cut End Position</source>
        <translation>Y1轴.Y1切割结束位置</translation>
    </message>
    <message>
        <source>Y1 Axis.Y1 Feed Tube Max Speed</source>
        <translation>Y1轴.Y1送料最大速度</translation>
    </message>
    <message>
        <source>Y1 Axis.Y1 Feed Tube Max Acc</source>
        <translation>Y1轴.Y1送料最大加速度</translation>
    </message>
    <message>
        <source>Y2 Axis.Y2 Normal Mode Dock Position</source>
        <translation>Y2轴.Y2常规模式停靠位置</translation>
    </message>
    <message>
        <source>Y2 Axis.Y2 Tail Mode Dock Position</source>
        <translation>Y2轴.Y2尾料模式停靠位置</translation>
    </message>
    <message>
        <source>Y2 Axis.Y1/Y2 Origin Distance</source>
        <translation>Y2轴.Y1/Y2原点距离</translation>
    </message>
    <message>
        <source>Y3 Axis.Y3 Cut Start Position</source>
        <translation>Y3轴.Y3切割起始位置</translation>
    </message>
    <message>
        <source>Y3 Axis.Y3 Cut End Position</source>
        <translation>Y3轴.Y3切割结束位置</translation>
    </message>
    <message>
        <source>Y3 Axis.Y1/Y3 Origin Distance</source>
        <translation>Y3轴.Y1/Y3原点距离</translation>
    </message>
    <message>
        <source>Y3 Axis.Enable Y3 Dock In Normal Mode</source>
        <translation>Y3轴.常规模式启用Y3停靠</translation>
    </message>
    <message>
        <source>Y3 Axis.Y3 Dock Postion In Normal Mode</source>
        <translation>Y3轴.常规模式Y3停靠位置</translation>
    </message>
    <message>
        <source>X Axis.Enable X Axis Avoid</source>
        <translation>X轴.启用X轴避让</translation>
    </message>
    <message>
        <source>X Axis.X Avoid Position</source>
        <translation>X轴.X避让位置</translation>
    </message>
    <message>
        <source>X Axis.X Cut Position</source>
        <translation>X轴.X切割位置</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp DO Port</source>
        <translation>辅助夹爪夹紧.夹紧DO端口</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp DO Logic</source>
        <translation>辅助夹爪夹紧.夹紧DO逻辑</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp Delay</source>
        <translation>辅助夹爪夹紧.夹紧延时</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp DO Auto Close After Delay</source>
        <translation>辅助夹爪夹紧.夹紧DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp DO Auto Close After Done</source>
        <translation>辅助夹爪夹紧.夹紧DO到位后自动关闭</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp Done DI Port</source>
        <translation>辅助夹爪夹紧.夹紧到位DI端口</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp Done DI Type</source>
        <translation>辅助夹爪夹紧.夹紧到位DI类型</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose DO Port</source>
        <translation>辅助夹爪松开.松开DO端口</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose DO Logic</source>
        <translation>辅助夹爪松开.松开DO逻辑</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose Delay</source>
        <translation>辅助夹爪松开.松开延时</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose DO Auto Close After Delay</source>
        <translation>辅助夹爪松开.松开DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose DO Auto Close After Done</source>
        <translation>辅助夹爪松开.松开DO到位后自动关闭</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose Done DI Port</source>
        <translation>辅助夹爪松开.松开到位DI端口</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose Done DI Type</source>
        <translation>辅助夹爪松开.松开到位DI类型</translation>
    </message>
    <message>
        <source>General.Enable Tube Flip Side Action</source>
        <translation>常规.启用翻管动作</translation>
    </message>
    <message>
        <source>General.Enable Tube Flip Clutch Assist Feed Tube</source>
        <translation>常规.启用翻转夹爪辅助送料</translation>
    </message>
    <message>
        <source>General.Enable Circle Tube Flip Side Action</source>
        <translation>常规.启用圆管翻管动作</translation>
    </message>
    <message>
        <source>General.Tube Flip Clutch Distance Cut Head</source>
        <translation>常规.翻转夹爪距切割头距离</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp DO Port</source>
        <translation>翻转夹爪夹紧.夹紧DO端口</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp DO Logic</source>
        <translation>翻转夹爪夹紧.夹紧DO逻辑</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp Delay</source>
        <translation>翻转夹爪夹紧.夹紧延时</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp DO Auto Close After Delay</source>
        <translation>翻转夹爪夹紧.夹紧DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp DO Auto Close After Done</source>
        <translation>翻转夹爪夹紧.夹紧DO到位后自动关闭</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp Done DI Port</source>
        <translation>翻转夹爪夹紧.夹紧到位DI端口</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp Done DI Type</source>
        <translation>翻转夹爪夹紧.夹紧到位DI类型</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose DO Port</source>
        <translation>翻转夹爪松开.松开DO端口</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose DO Logic</source>
        <translation>翻转夹爪松开.松开DO逻辑</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose Delay</source>
        <translation>翻转夹爪松开.松开延时</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose DO Auto Close After Delay</source>
        <translation>翻转夹爪松开.松开DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose DO Auto Close After Done</source>
        <translation>翻转夹爪松开.松开DO到位后自动关闭</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose Done DI Port</source>
        <translation>翻转夹爪松开.松开到位DI端口</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose Done DI Type</source>
        <translation>翻转夹爪松开.松开到位DI类型</translation>
    </message>
    <message>
        <source>Normal Mode.After Switch Normal Mode Done Open DO Port</source>
        <translation>常规模式.切换常规模式后打开DO端口</translation>
    </message>
    <message>
        <source>Normal Mode.After Switch Normal Mode Done Open DO Logic</source>
        <translation>常规模式.切换常规模式后打开DO逻辑</translation>
    </message>
    <message>
        <source>Normal Mode.After Switch Normal Mode Done Open DO Delay</source>
        <translation>常规模式.切换常规模式后打开DO延时</translation>
    </message>
    <message>
        <source>Normal Mode.After Switch Normal Mode Done DO Auto Close After Delay</source>
        <translation>常规模式.切换常规模式DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Tail Mode.After Switch Tail Mode Done Open DO Port</source>
        <translation>尾料模式.切换尾料模式后打开DO端口</translation>
    </message>
    <message>
        <source>Tail Mode.After Switch Tail Mode Done Open DO Logic</source>
        <translation>尾料模式.切换尾料模式后打开DO逻辑</translation>
    </message>
    <message>
        <source>Tail Mode.After Switch Tail Mode Done Open DO Delay</source>
        <translation>尾料模式.切换尾料模式后打开DO延时</translation>
    </message>
    <message>
        <source>Tail Mode.After Switch Tail Mode Done DO Auto Close After Delay</source>
        <translation>尾料模式.切换尾料模式DO延时后自动关闭</translation>
    </message>
    <message>
        <source>General.Auto Close Press Tube Gas Cylinder When Main Chuck Is Clamp</source>
        <translation>常规.主卡盘夹紧时自动关闭压管气缸</translation>
    </message>
    <message>
        <source>General.Auto Close Press Tube Gas Cylinder Feed Tube Axis Is Not In Safe Position</source>
        <translation>常规.送料轴不在安全位置时自动关闭压管气缸</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 1.Press DO Port</source>
        <translation>压管气缸1.压紧DO端口</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 1.Press DO Logic</source>
        <translation>压管气缸1.压紧DO逻辑</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 1.Feed Tube Axis Safe Position</source>
        <translation>压管气缸1.送料轴安全位置</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 2.Press DO Port</source>
        <translation>压管气缸2.压紧DO端口</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 2.Press DO Logic</source>
        <translation>压管气缸2.压紧DO逻辑</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 2.Feed Tube Axis Safe Position</source>
        <translation>压管气缸2.送料轴安全位置</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 3.Press DO Port</source>
        <translation>压管气缸3.压紧DO端口</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 3.Press DO Logic</source>
        <translation>压管气缸3.压紧DO逻辑</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 3.Feed Tube Axis Safe Position</source>
        <translation>压管气缸3.送料轴安全位置</translation>
    </message>
    <message>
        <source>Clear Dust.Open DO Port</source>
        <translation>清灰.打开DO端口</translation>
    </message>
    <message>
        <source>Clear Dust.Open DO Logic</source>
        <translation>清灰.打开DO逻辑</translation>
    </message>
    <message>
        <source>Load Tube Output 1.Load Output 1 DO Port</source>
        <translation>上料输出1.上料输出1 DO端口</translation>
    </message>
    <message>
        <source>Load Tube Output 1.Load Output 1 DO Logic</source>
        <translation>上料输出1.上料输出1 DO逻辑</translation>
    </message>
    <message>
        <source>Load Tube Output 1.Load Output 1 DO Delay</source>
        <translation>上料输出1.上料输出1 DO延时</translation>
    </message>
    <message>
        <source>Load Tube Output 1.Load Output 1 DO Auto Close After Delay</source>
        <translation>上料输出1.上料输出1 DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Load Tube Output 2.Load Output 2 DO Port</source>
        <translation>上料输出2.上料输出2 DO端口</translation>
    </message>
    <message>
        <source>Load Tube Output 2.Load Output 2 DO Logic</source>
        <translation>上料输出2.上料输出2 DO逻辑</translation>
    </message>
    <message>
        <source>Load Tube Output 2.Load Output 2 DO Delay</source>
        <translation>上料输出2.上料输出2 DO延时</translation>
    </message>
    <message>
        <source>Load Tube Output 2.Load Output 2 DO Auto Close After Delay</source>
        <translation>上料输出2.上料输出2 DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Load Tube Sensor 1.Sensor 1 DI Port</source>
        <translation>上料传感器1.传感器1 DI端口</translation>
    </message>
    <message>
        <source>Load Tube Sensor 1.Sensor 1 DI Type</source>
        <translation>上料传感器1.传感器1 DI类型</translation>
    </message>
    <message>
        <source>Load Tube Sensor 2.Sensor 2 DI Port</source>
        <translation>上料传感器2.传感器2 DI端口</translation>
    </message>
    <message>
        <source>Load Tube Sensor 2.Sensor 2 DI Type</source>
        <translation>上料传感器2.传感器2 DI类型</translation>
    </message>
    <message>
        <source>Load Tube Sensor 3.Sensor 3 DI Port</source>
        <translation>上料传感器3.传感器3 DI端口</translation>
    </message>
    <message>
        <source>Load Tube Sensor 3.Sensor 3 DI Type</source>
        <translation>上料传感器3.传感器3 DI类型</translation>
    </message>
    <message>
        <source>Block Tube Sensor.Block Tube Sensor DI Port</source>
        <translation>挡料传感器.挡料传感器DI端口</translation>
    </message>
    <message>
        <source>Block Tube Sensor.Block Tube Sensor DI Type</source>
        <translation>挡料传感器.挡料传感器DI类型</translation>
    </message>
    <message>
        <source>Cut Head Check.Cut Head Check DI Port</source>
        <translation>切割头检测.切割头检测DI端口</translation>
    </message>
    <message>
        <source>Cut Head Check.Cut Head Check DI Type</source>
        <translation>切割头检测.切割头检测DI类型</translation>
    </message>
    <message>
        <source>General.Enable Auto Load Tube And Feed Tube</source>
        <translation>常规.启用自动上料和送料</translation>
    </message>
    <message>
        <source>Auto Load Tube.After Auto Load Tube Done DO Port</source>
        <translation>自动上料.自动上料完成后DO端口</translation>
    </message>
    <message>
        <source>Auto Load Tube.After Auto Load Tube Done DO Logic</source>
        <translation>自动上料.自动上料完成后DO逻辑</translation>
    </message>
    <message>
        <source>Feed Tube.Is Feed Tube Axis Return Dock Position Before Feed</source>
        <translation>送料.送料前送料轴是否回停靠位置</translation>
    </message>
    <message>
        <source>Feed Tube.Feed Tube Axis Dock Position Before Feed</source>
        <translation>送料.送料前送料轴停靠位置</translation>
    </message>
    <message>
        <source>Feed Tube.Feed Tube Speed</source>
        <translation>送料.送料速度</translation>
    </message>
    <message>
        <source>Feed Tube.Return Dock Position Speed</source>
        <translation>送料.回停靠位置速度</translation>
    </message>
    <message>
        <source>Feed Tube.Aftern Feed Tube Done Move Back Distance</source>
        <translation>送料.送料完成后回退距离</translation>
    </message>
    <message>
        <source>Feed Tube.Feed Tube Stop Sensor DI Port</source>
        <translation>送料.送料停止传感器DI端口</translation>
    </message>
    <message>
        <source>Feed Tube.Feed Tube Stop Sensor DI Type</source>
        <translation>送料.送料停止传感器DI类型</translation>
    </message>
    <message>
        <source>Block Tube.Standard Block Tube Position</source>
        <translation>挡料.标准挡料位置</translation>
    </message>
    <message>
        <source>Block Tube.Distance Between Standard Block Tube And Standard Y</source>
        <translation>挡料.标准挡料与标准Y的距离</translation>
    </message>
    <message>
        <source>Block Tube.Block Tube Move Speed</source>
        <translation>挡料.挡料移动速度</translation>
    </message>
    <message>
        <source>Block Tube.Aftern Block Tube Done Move Back Distance</source>
        <translation>挡料.挡料完成后回退距离</translation>
    </message>
    <message>
        <source>No Tube Check.Load Tube Sensor 1 Value Type</source>
        <translation>无料检测.上料传感器1值类型</translation>
    </message>
    <message>
        <source>No Tube Check.Load Tube Sensor 2 Value Type</source>
        <translation>无料检测.上料传感器2值类型</translation>
    </message>
    <message>
        <source>No Tube Check.Load Tube Sensor 3 Value Type</source>
        <translation>无料检测.上料传感器3值类型</translation>
    </message>
    <message>
        <source>Process Done Check.Load Tube Sensor 1 Value Type</source>
        <translation>加工完成检测.上料传感器1值类型</translation>
    </message>
    <message>
        <source>Process Done Check.Load Tube Sensor 2 Value Type</source>
        <translation>加工完成检测.上料传感器2值类型</translation>
    </message>
    <message>
        <source>Process Done Check.Load Tube Sensor 3 Value Type</source>
        <translation>加工完成检测.上料传感器3值类型</translation>
    </message>
    <message>
        <source>Slag Remove Axis.Slag Remove Axis Dual Servo Sync Position</source>
        <translation>除渣轴.除渣轴双伺服同步位置</translation>
    </message>
    <message>
        <source>Slag Remove Axis.Slag Remove Axis Dock Position</source>
        <translation>除渣轴.除渣轴停靠位置</translation>
    </message>
    <message>
        <source>Slag Remove Axis.Slag Remove Axis Return Dock Speed</source>
        <translation>除渣轴.除渣轴回停靠速度</translation>
    </message>
    <message>
        <source>Basic Load Tube.Before Y Axis Move Delay</source>
        <translation>基础上料.Y轴移动前延时</translation>
    </message>
    <message>
        <source>Basic Load Tube.Load Tube Y Axis Basic Position</source>
        <translation>基础上料.上料Y轴基准位置</translation>
    </message>
    <message>
        <source>Basic Load Tube.After Y Axis Move Delay</source>
        <translation>基础上料.Y轴移动后延时</translation>
    </message>
    <message>
        <source>Basic Load Tube.After Load Tube Done DO Port</source>
        <translation>基础上料.上料完成后DO端口</translation>
    </message>
    <message>
        <source>Basic Load Tube.After Load Tube Done Output Delay</source>
        <translation>基础上料.上料完成后输出延时</translation>
    </message>
    <message>
        <source>Basic Load Tube.After Load Tube Done DO Auto Close After Delay</source>
        <translation>基础上料.上料完成DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Advanced Load Tube.Load Tube Check Sensor DI Port</source>
        <translation>高级上料.上料检测传感器DI端口</translation>
    </message>
    <message>
        <source>Advanced Load Tube.Load Tube Check Sensor DI Type</source>
        <translation>高级上料.上料检测传感器DI类型</translation>
    </message>
    <message>
        <source>Advanced Load Tube.Load Tube Y Axis Final Position</source>
        <translation>高级上料.上料Y轴最终位置</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Enable Seek Weld Seam</source>
        <translation>寻焊缝.启用寻焊缝</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Axis ID</source>
        <translation>寻焊缝.轴号</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Axis Speed</source>
        <translation>寻焊缝.轴速度</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Axis Acc</source>
        <translation>寻焊缝.轴加速度</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Return Length</source>
        <translation>寻焊缝.回退长度</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Enable Second Check</source>
        <translation>寻焊缝.启用二次检测</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Second Check Speed</source>
        <translation>寻焊缝.二次检测速度</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Check Timeout</source>
        <translation>寻焊缝.检测超时</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Time Process Mode</source>
        <translation>寻焊缝.超时处理方式</translation>
    </message>
    <message>
        <source>DI.Weld Seam Check DI Port</source>
        <translation>DI.焊缝检测DI端口</translation>
    </message>
    <message>
        <source>DI.Weld Seam Check DI Type</source>
        <translation>DI.焊缝检测DI类型</translation>
    </message>
    <message>
        <source>After Seek Done DO.After Seek Done DO Port</source>
        <translation>寻找完成后输出.寻找完成后DO端口</translation>
    </message>
    <message>
        <source>After Seek Done DO.After Seek Done Output Delay</source>
        <translation>寻找完成后输出.寻找完成后输出延时</translation>
    </message>
    <message>
        <source>After Seek Done DO.After Seek Done DO Auto Close After Delay</source>
        <translation>寻找完成后输出.寻找完成DO延时后自动关闭</translation>
    </message>
    <message>
        <source>Seek Error DO.Seek Error DO Port</source>
        <translation>寻找出错输出.寻找出错DO端口</translation>
    </message>
    <message>
        <source>Seek Error DO.Seek Error Output Delay</source>
        <translation>寻找出错输出.寻找出错输出延时</translation>
    </message>
    <message>
        <source>Seek Error DO.Seek Error DO Auto Close After Delay</source>
        <translation>寻找出错输出.寻找出错DO延时后自动关闭</translation>
    </message>
    <message>
        <source>DI Action</source>
        <translation>DI动作</translation>
    </message>
    <message>
        <source>DI Port</source>
        <translation>DI端口</translation>
    </message>
    <message>
        <source>DI Logic</source>
        <translation>DI逻辑</translation>
    </message>
    <message>
        <source>Warning Info</source>
        <translation>报警信息</translation>
    </message>
    <message>
        <source>DI Type</source>
        <translation>DI类型</translation>
    </message>
    <message>
        <source>Advanced.Enable Only Warn During Process</source>
        <translation>高级.仅加工中报警</translation>
    </message>
    <message>
        <source>Custom DI Info</source>
        <translation>自定义DI信息</translation>
    </message>
    <message>
        <source>Indicator Type</source>
        <translation>指示灯类型</translation>
    </message>
    <message>
        <source>DO Port</source>
        <translation>DO端口</translation>
    </message>
    <message>
        <source>DO Logic</source>
        <translation>DO逻辑</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>常亮</translation>
    </message>
    <message>
        <source>Enable Twinkle</source>
        <translation>启用闪烁</translation>
    </message>
    <message>
        <source>On Time (ms)</source>
        <translation>亮时间 (ms)</translation>
    </message>
    <message>
        <source>Off Time (ms)</source>
        <translation>灭时间 (ms)</translation>
    </message>
    <message>
        <source>Custom Do Desc</source>
        <translation>自定义DO描述</translation>
    </message>
    <message>
        <source>Self Lock</source>
        <translation>自锁</translation>
    </message>
    <message>
        <source>General.Process Mode</source>
        <translation>常规.加工模式</translation>
    </message>
    <message>
        <source>General.Cut Speed</source>
        <translation>常规.切割速度</translation>
    </message>
    <message>
        <source>Hvt.Lift Height</source>
        <translation>调高器.抬升高度</translation>
    </message>
    <message>
        <source>Hvt.Vibration Restrain Mode</source>
        <translation>调高器.抑振模式</translation>
    </message>
    <message>
        <source>Hvt.Vibration Restrain Factor</source>
        <translation>调高器.抑振系数</translation>
    </message>
    <message>
        <source>Hvt.HVT Height</source>
        <translation>调高器.随动高度</translation>
    </message>
    <message>
        <source>Laser.Focus Position</source>
        <translation>激光.焦点位置</translation>
    </message>
    <message>
        <source>Laser.Peak Current</source>
        <translation>激光.峰值电流</translation>
    </message>
    <message>
        <source>Laser.PWM</source>
        <translation>激光.占空比</translation>
    </message>
    <message>
        <source>Laser.Frequency</source>
        <translation>激光.频率</translation>
    </message>
    <message>
        <source>Gas.Gas Type</source>
        <translation>气体.气体类型</translation>
    </message>
    <message>
        <source>Gas.Gas Pressure</source>
        <translation>气体.气压</translation>
    </message>
    <message>
        <source>Delay.After Laser On Delay</source>
        <translation>延时.开光后延时</translation>
    </message>
    <message>
        <source>Delay.Before Laser Off Delay</source>
        <translation>延时.关光前延时</translation>
    </message>
    <message>
        <source>Delay.After Laser Off Delay</source>
        <translation>延时.关光后延时</translation>
    </message>
    <message>
        <source>Contour Start.Start Length</source>
        <translation>轮廓起点.起始长度</translation>
    </message>
    <message>
        <source>Contour Start.PWM Percent</source>
        <translation>轮廓起点.占空比百分比</translation>
    </message>
    <message>
        <source>Contour End.End Length</source>
        <translation>轮廓终点.结束长度</translation>
    </message>
    <message>
        <source>Contour End.PWM Percent</source>
        <translation>轮廓终点.占空比百分比</translation>
    </message>
    <message>
        <source>Advanced.Disable Follow</source>
        <translation>高级.关闭随动</translation>
    </message>
    <message>
        <source>General.Curve Max Rotate Speed</source>
        <translation>常规.曲线最大转速</translation>
    </message>
    <message>
        <source>Laser.Enable Curve Craft</source>
        <translation>激光.启用曲线工艺</translation>
    </message>
    <message>
        <source>Laser.Curve HVT Height</source>
        <translation>激光.曲线随动高度</translation>
    </message>
    <message>
        <source>Laser.Curve PWM</source>
        <translation>激光.曲线占空比</translation>
    </message>
    <message>
        <source>Laser.Curve Frequency</source>
        <translation>激光.曲线频率</translation>
    </message>
    <message>
        <source>General.Enable 1 Stage Pierce</source>
        <translation>常规.启用一级穿孔</translation>
    </message>
    <message>
        <source>General.Step Time</source>
        <translation>常规.步进时间</translation>
    </message>
    <message>
        <source>Laser.HVT Height</source>
        <translation>激光.随动高度</translation>
    </message>
    <message>
        <source>Delay.Dwell Time</source>
        <translation>延时.停留时间</translation>
    </message>
    <message>
        <source>Delay.Stop Light Blow Gas</source>
        <translation>延时.停光吹气</translation>
    </message>
    <message>
        <source>General.Enable 2 Stage Pierce</source>
        <translation>常规.启用二级穿孔</translation>
    </message>
    <message>
        <source>General.Enable 3 Stage Pierce</source>
        <translation>常规.启用三级穿孔</translation>
    </message>
    <message>
        <source>Enable Dynamic PWM Adjust</source>
        <translation>启用动态占空比调整</translation>
    </message>
    <message>
        <source>Smooth Method</source>
        <translation>平滑方式</translation>
    </message>
    <message>
        <source>Laser Curve.Points</source>
        <translation>功率曲线.点数</translation>
    </message>
    <message>
        <source>Enable Dynamic Frequency Adjust</source>
        <translation>启用动态频率调整</translation>
    </message>
    <message>
        <source>Freq Curve.Points</source>
        <translation>频率曲线.点数</translation>
    </message>
    <message>
        <source>Fast Mode</source>
        <translation>快速模式</translation>
    </message>
    <message>
        <source>Step Move</source>
        <translation>步进移动</translation>
    </message>
    <message>
        <source>Step Length</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>Jog Speed</source>
        <translation>点动速度</translation>
    </message>
    <message>
        <source>Rotate Step Angle</source>
        <translation>旋转步进角度</translation>
    </message>
    <message>
        <source>Rotate Speed</source>
        <translation>旋转速度</translation>
    </message>
    <message>
        <source>HVT Jog Speed</source>
        <translation>调高器点动速度</translation>
    </message>
    <message>
        <source>HVT Follow Speed</source>
        <translation>调高器随动速度</translation>
    </message>
    <message>
        <source>Manual Follow Height</source>
        <translation>手动随动高度</translation>
    </message>
    <message>
        <source>Manual Laser PWM</source>
        <translation>手动激光占空比</translation>
    </message>
    <message>
        <source>Manual Laser Freq</source>
        <translation>手动激光频率</translation>
    </message>
    <message>
        <source>Manual Laser Current</source>
        <translation>手动激光电流</translation>
    </message>
    <message>
        <source>Manual Gas Pressure</source>
        <translation>手动气压</translation>
    </message>
    <message>
        <source>Manual Gas Type</source>
        <translation>手动气体类型</translation>
    </message>
    <message>
        <source>Only Process Select Graphics</source>
        <translation>仅加工选中图形</translation>
    </message>
    <message>
        <source>Auto Laser Gate On/Off In Process</source>
        <translation>加工中自动开关激光闸门</translation>
    </message>
    <message>
        <source>Finished Return Point</source>
        <translation>完成后返回点</translation>
    </message>
    <message>
        <source>Forward/Back Length</source>
        <translation>前进/后退长度</translation>
    </message>
    <message>
        <source>Forward/Back Speed</source>
        <translation>前进/后退速度</translation>
    </message>
    <message>
        <source>General.Jump Speed</source>
        <translation>常规.空移速度</translation>
    </message>
    <message>
        <source>General.Jump Acc</source>
        <translation>常规.空移加速度</translation>
    </message>
    <message>
        <source>General.Return Jump Speed</source>
        <translation>常规.返回空移速度</translation>
    </message>
    <message>
        <source>General.Return Jump Acc</source>
        <translation>常规.返回空移加速度</translation>
    </message>
    <message>
        <source>General.Axis B Return Jump Speed</source>
        <translation>常规.B轴返回空移速度</translation>
    </message>
    <message>
        <source>General.Axis B Return Jump Acc</source>
        <translation>常规.B轴返回空移加速度</translation>
    </message>
    <message>
        <source>General.Cut Acc</source>
        <translation>常规.切割加速度</translation>
    </message>
    <message>
        <source>Axis X.Max Speed</source>
        <translation>X轴.最大速度</translation>
    </message>
    <message>
        <source>Axis X.Max Acc</source>
        <translation>X轴.最大加速度</translation>
    </message>
    <message>
        <source>Axis Y.Max Speed</source>
        <translation>Y轴.最大速度</translation>
    </message>
    <message>
        <source>Axis Y.Max Acc</source>
        <translation>Y轴.最大加速度</translation>
    </message>
    <message>
        <source>Axis Z.Max Speed</source>
        <translation>Z轴.最大速度</translation>
    </message>
    <message>
        <source>Axis Z.Max Acc</source>
        <translation>Z轴.最大加速度</translation>
    </message>
    <message>
        <source>Axis B.Mark Max Speed</source>
        <translation>B轴.打标最大速度</translation>
    </message>
    <message>
        <source>Axis B.Mark Max Acc</source>
        <translation>B轴.打标最大加速度</translation>
    </message>
    <message>
        <source>Axis B.Jump Max Speed</source>
        <translation>B轴.空移最大速度</translation>
    </message>
    <message>
        <source>Axis B.Jump Max Acc</source>
        <translation>B轴.空移最大加速度</translation>
    </message>
    <message>
        <source>Advanced.Enable Curve Smooth</source>
        <translation>高级.启用曲线平滑</translation>
    </message>
    <message>
        <source>Advanced.Curve Smooth Precision</source>
        <translation>高级.曲线平滑精度</translation>
    </message>
    <message>
        <source>General.Gas Delay</source>
        <translation>常规.吹气延时</translation>
    </message>
    <message>
        <source>General.Initial Gas Delay</source>
        <translation>常规.首次吹气延时</translation>
    </message>
    <message>
        <source>General.Switch Gas Delay</source>
        <translation>常规.换气延时</translation>
    </message>
    <message>
        <source>General.Cool Point Delay</source>
        <translation>常规.冷却点延时</translation>
    </message>
    <message>
        <source>General.No Gas Off In Process</source>
        <translation>常规.加工中不关气</translation>
    </message>
    <message>
        <source>General.Enable Frog Style Lift</source>
        <translation>常规.启用蛙跳抬升</translation>
    </message>
    <message>
        <source>General.No Lift In Process</source>
        <translation>常规.加工中不抬升</translation>
    </message>
    <message>
        <source>General.Thin Plates Vibration Restrain Default Factor</source>
        <translation>常规.薄板抑振默认系数</translation>
    </message>
    <message>
        <source>General.Safe Position</source>
        <translation>常规.安全位置</translation>
    </message>
    <message>
        <source>General.Edge Cut Guide Line Length</source>
        <translation>常规.边缘切割引线长度</translation>
    </message>
    <message>
        <source>General.Enable Signal Correction</source>
        <translation>常规.启用信号校正</translation>
    </message>
    <message>
        <source>General.Signal Correction Interval</source>
        <translation>常规.信号校正间隔</translation>
    </message>
    <message>
        <source>General.Enable Dynamic Adjust</source>
        <translation>常规.启用动态调整</translation>
    </message>
    <message>
        <source>General.Dynamic Adjust Start From First Point</source>
        <translation>常规.动态调整从第一点开始</translation>
    </message>
    <message>
        <source>General.Dynamic Adjust Spacing</source>
        <translation>常规.动态调整间距</translation>
    </message>
    <message>
        <source>Cut Head.Enable Auto Cut Tube Head</source>
        <translation>切管头.启用自动切管头</translation>
    </message>
    <message>
        <source>Cut Head.Auto Cut Tube Head Start Position</source>
        <translation>切管头.自动切管头起始位置</translation>
    </message>
    <message>
        <source>Cut Head.Auto Cut Tube Head Rotate Angle</source>
        <translation>切管头.自动切管头旋转角度</translation>
    </message>
    <message>
        <source>B Axis Record Pulse</source>
        <translation>B轴记录脉冲</translation>
    </message>
    <message>
        <source>Rotation Limit Number Of Turns</source>
        <translation>旋转限制圈数</translation>
    </message>
    <message>
        <source>General.Enable Graph Size Check Before Process</source>
        <translation>常规.加工前检查图形尺寸</translation>
    </message>
    <message>
        <source>Y Axis Coordinate Mode</source>
        <translation>Y轴坐标模式</translation>
    </message>
    <message>
        <source>Enable Rotate Soft Limit</source>
        <translation>启用旋转软限位</translation>
    </message>
    <message>
        <source>Auto Clamp Mid Chuck Before Process</source>
        <translation>加工前自动夹紧中卡盘</translation>
    </message>
    <message>
        <source>Finished Return B Axis Absolutely Angle</source>
        <translation>完成后B轴返回绝对角度</translation>
    </message>
    <message>
        <source>Auto Loose Mid Chuck After Process</source>
        <translation>加工后自动松开中卡盘</translation>
    </message>
    <message>
        <source>Auto Feed.Single Tube Length</source>
        <translation>自动送料.单根管长</translation>
    </message>
    <message>
        <source>Auto Loading and Unloading.Auto Feeding</source>
        <translation>自动上下料.自动送料</translation>
    </message>
    <message>
        <source>Auto Loading and Unloading.Auto Cutting</source>
        <translation>自动上下料.自动切割</translation>
    </message>
    <message>
        <source>Continue.Continue And Re Puncture</source>
        <translation>继续.继续并重新穿孔</translation>
    </message>
    <message>
        <source>Fly Cut.Fly Cut Open Laser Compensate</source>
        <translation>飞切.飞切开光补偿</translation>
    </message>
    <message>
        <source>Fly Cut.Fly Cut Close Laser Compensate</source>
        <translation>飞切.飞切关光补偿</translation>
    </message>
    <message>
        <source>General.Guide Line Type</source>
        <translation>常规.引线类型</translation>
    </message>
    <message>
        <source>General.Guide Line Angle</source>
        <translation>常规.引线角度</translation>
    </message>
    <message>
        <source>General.Guide Line Length</source>
        <translation>常规.引线长度</translation>
    </message>
    <message>
        <source>Advanced.Only For Selected Graphics</source>
        <translation>高级.仅选中图形</translation>
    </message>
    <message>
        <source>Advanced.Only For Closed Graphics</source>
        <translation>高级.仅封闭图形</translation>
    </message>
    <message>
        <source>General.Micro Link Length</source>
        <translation>常规.微连长度</translation>
    </message>
    <message>
        <source>Contour Move.Move Direction</source>
        <translation>轮廓移动.移动方向</translation>
    </message>
    <message>
        <source>Contour Move.Move Distance</source>
        <translation>轮廓移动.移动距离</translation>
    </message>
    <message>
        <source>General.Gap Length</source>
        <translation>常规.缺口长度</translation>
    </message>
    <message>
        <source>General.Offset Length</source>
        <translation>常规.偏移长度</translation>
    </message>
    <message>
        <source>General.Offset Type</source>
        <translation>常规.偏移类型</translation>
    </message>
    <message>
        <source>General.Alone Edges Combined Single Lead Pos</source>
        <translation>常规.独立边合并为单一引入位置</translation>
    </message>
    <message>
        <source>General.Only Merged Knife Paths</source>
        <translation>常规.仅合并刀路</translation>
    </message>
    <message>
        <source>Fly Cut Start Position</source>
        <translation>飞切起始位置</translation>
    </message>
    <message>
        <source>Allowable Deviation Distance</source>
        <translation>允许偏差距离</translation>
    </message>
    <message>
        <source>Smooth Connection Max Distance</source>
        <translation>平滑连接最大距离</translation>
    </message>
    <message>
        <source>General.Array Total Number</source>
        <translation>常规.阵列总数</translation>
    </message>
    <message>
        <source>General.Array Type</source>
        <translation>常规.阵列类型</translation>
    </message>
    <message>
        <source>General.Array Offset/Distance</source>
        <translation>常规.阵列偏移/距离</translation>
    </message>
    <message>
        <source>General.Replace Graph Type</source>
        <translation>常规.替换图形类型</translation>
    </message>
    <message>
        <source>General.Max Radius</source>
        <translation>常规.最大半径</translation>
    </message>
    <message>
        <source>General.Y Axis Left Side Distance</source>
        <translation>常规.Y轴左侧距离</translation>
    </message>
    <message>
        <source>General.Cut Down Rotate Direction</source>
        <translation>常规.切断旋转方向</translation>
    </message>
    <message>
        <source>General.Cut Down Rotate Angle</source>
        <translation>常规.切断旋转角度</translation>
    </message>
    <message>
        <source>General.Fillet Radius</source>
        <translation>常规.圆角半径</translation>
    </message>
    <message>
        <source>Stretch Direction</source>
        <translation>拉伸方向</translation>
    </message>
    <message>
        <source>Tube Type</source>
        <translation>管材类型</translation>
    </message>
    <message>
        <source>Show Raw Graph</source>
        <translation>显示原始图形</translation>
    </message>
    <message>
        <source>Tube Thickness</source>
        <translation>管壁厚</translation>
    </message>
    <message>
        <source>Circle Radius</source>
        <translation>圆半径</translation>
    </message>
    <message>
        <source>(t)Tube Thickness</source>
        <translation>(t)管壁厚</translation>
    </message>
    <message>
        <source>(R)Circle Radius</source>
        <translation>(R)圆半径</translation>
    </message>
    <message>
        <source>Rect Width</source>
        <translation>矩形宽</translation>
    </message>
    <message>
        <source>Rect Height</source>
        <translation>矩形高</translation>
    </message>
    <message>
        <source>Chamfer Radius</source>
        <translation>倒角半径</translation>
    </message>
    <message>
        <source>(W)Rect Width</source>
        <translation>(W)矩形宽</translation>
    </message>
    <message>
        <source>(H)Rect Height</source>
        <translation>(H)矩形高</translation>
    </message>
    <message>
        <source>(R)Chamfer Radius</source>
        <translation>(R)倒角半径</translation>
    </message>
    <message>
        <source>Obround Width</source>
        <translation>腰圆宽度</translation>
    </message>
    <message>
        <source>Obround Height</source>
        <translation>腰圆高度</translation>
    </message>
    <message>
        <source>Dimension A</source>
        <translation>尺寸A</translation>
    </message>
    <message>
        <source>Dimension B</source>
        <translation>尺寸B</translation>
    </message>
    <message>
        <source>Dimension C</source>
        <translation>尺寸C</translation>
    </message>
    <message>
        <source>Dimension D</source>
        <translation>尺寸D</translation>
    </message>
    <message>
        <source>Dimension E</source>
        <translation>尺寸E</translation>
    </message>
    <message>
        <source>Dimension F</source>
        <translation>尺寸F</translation>
    </message>
    <message>
        <source>Chamfer Radius 1</source>
        <translation>倒角半径1</translation>
    </message>
    <message>
        <source>Chamfer Radius 2</source>
        <translation>倒角半径2</translation>
    </message>
    <message>
        <source>Side Part Length</source>
        <translation>侧边长度</translation>
    </message>
    <message>
        <source>Side Left Inclination</source>
        <translation>左侧倾角</translation>
    </message>
    <message>
        <source>Side Right Inclination</source>
        <translation>右侧倾角</translation>
    </message>
    <message>
        <source>(L)Side Part Length</source>
        <translation>(L)侧边长度</translation>
    </message>
    <message>
        <source>Trajectory Error Determination Shape Type</source>
        <translation>轨迹误差测定形状</translation>
    </message>
    <message>
        <source>Contour Shape.Circle Radius</source>
        <translation>轮廓形状.圆半径</translation>
    </message>
    <message>
        <source>Contour Shape.(r)Circle Radius</source>
        <translation>轮廓形状.(r)圆半径</translation>
    </message>
    <message>
        <source>Contour Shape.Origin Position</source>
        <translation>轮廓形状.原点位置</translation>
    </message>
    <message>
        <source>Contour Shape.Trajectory Direction</source>
        <translation>轮廓形状.轨迹方向</translation>
    </message>
    <message>
        <source>Contour Shape.Circle Tube Radius</source>
        <translation>轮廓形状.圆管半径</translation>
    </message>
    <message>
        <source>Contour Shape.Rectangle Width</source>
        <translation>轮廓形状.矩形宽度</translation>
    </message>
    <message>
        <source>Contour Shape.Rectangle Height</source>
        <translation>轮廓形状.矩形高度</translation>
    </message>
    <message>
        <source>Contour Shape.Rectangle Chamfer Radius</source>
        <translation>轮廓形状.矩形倒角半径</translation>
    </message>
    <message>
        <source>Contour Shape.Rotate Angle</source>
        <translation>轮廓形状.旋转角度</translation>
    </message>
    <message>
        <source>Contour Shape.(w)Rectangle Width</source>
        <translation>轮廓形状.(w)矩形宽度</translation>
    </message>
    <message>
        <source>Contour Shape.(h)Rectangle Height</source>
        <translation>轮廓形状.(h)矩形高度</translation>
    </message>
    <message>
        <source>Contour Shape.(r)Rectangle Chamfer Radius</source>
        <translation>轮廓形状.(r)矩形倒角半径</translation>
    </message>
    <message>
        <source>Contour Shape.Obround Width</source>
        <translation>轮廓形状.腰圆宽度</translation>
    </message>
    <message>
        <source>Contour Shape.Obround Height</source>
        <translation>轮廓形状.腰圆高度</translation>
    </message>
    <message>
        <source>Contour Shape.Elips MajorRadius</source>
        <translation>轮廓形状.椭圆长半径</translation>
    </message>
    <message>
        <source>Contour Shape.Elips MinorRadius</source>
        <translation>轮廓形状.椭圆短半径</translation>
    </message>
    <message>
        <source>Contour Shape.Vgroove Width</source>
        <translation>轮廓形状.V槽宽度</translation>
    </message>
    <message>
        <source>Contour Shape.Vgroove Height</source>
        <translation>轮廓形状.V槽高度</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Height</source>
        <translation>轮廓形状.释放V槽高度</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Width</source>
        <translation>轮廓形状.释放V槽宽度</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Rectangle Chamfer Radius</source>
        <translation>轮廓形状.释放V槽矩形倒角半径</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Gap</source>
        <translation>轮廓形状.释放V槽间隙</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Overall Width</source>
        <translation>轮廓形状.释放V槽总宽度</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Angle</source>
        <translation>轮廓形状.释放V槽角度</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Thickness</source>
        <translation>轮廓形状.释放V槽厚度</translation>
    </message>
    <message>
        <source>Contour Shape.DXF File Path</source>
        <translation>轮廓形状.DXF文件路径</translation>
    </message>
    <message>
        <source>Contour Shape.Shape Zoom Type</source>
        <translation>轮廓形状.图形缩放方式</translation>
    </message>
    <message>
        <source>Contour Shape.Shape Fixed Length</source>
        <translation>轮廓形状.图形固定长度</translation>
    </message>
    <message>
        <source>Contour Hole Info.Is Through Hole</source>
        <translation>轮廓孔信息.是否通孔</translation>
    </message>
    <message>
        <source>Contour Hole Info.Hole Depth</source>
        <translation>轮廓孔信息.孔深</translation>
    </message>
    <message>
        <source>Contour Hole Info.Hole Rotate Around Y</source>
        <translation>轮廓孔信息.孔绕Y旋转</translation>
    </message>
    <message>
        <source>Contour Hole Info.Hole Rotate Around X</source>
        <translation>轮廓孔信息.孔绕X旋转</translation>
    </message>
    <message>
        <source>Contour Hole Info.Hole Reverse Offset</source>
        <translation>轮廓孔信息.孔反向偏移</translation>
    </message>
    <message>
        <source>Contour Position.Y Direction Left Distance</source>
        <translation>轮廓位置.Y方向左侧距离</translation>
    </message>
    <message>
        <source>Contour Position.X Direction Rotate Angle</source>
        <translation>轮廓位置.X方向旋转角度</translation>
    </message>
    <message>
        <source>Contour Array.Enable Contour Array</source>
        <translation>轮廓阵列.启用轮廓阵列</translation>
    </message>
    <message>
        <source>Contour Array.B Dir Array Number</source>
        <translation>轮廓阵列.B方向阵列数</translation>
    </message>
    <message>
        <source>Contour Array.B Dir Offset Angle</source>
        <translation>轮廓阵列.B方向偏移角度</translation>
    </message>
    <message>
        <source>Contour Array.Y Dir Array Number</source>
        <translation>轮廓阵列.Y方向阵列数</translation>
    </message>
    <message>
        <source>Contour Array.Y Dir Offset</source>
        <translation>轮廓阵列.Y方向偏移</translation>
    </message>
    <message>
        <source>Contour Position.Add Side Index</source>
        <translation>轮廓位置.添加面序号</translation>
    </message>
    <message>
        <source>Contour Position.X Direction Center Distance</source>
        <translation>轮廓位置.X方向中心距离</translation>
    </message>
    <message>
        <source>Contour Array.X Dir Array Number</source>
        <translation>轮廓阵列.X方向阵列数</translation>
    </message>
    <message>
        <source>Contour Array.X Dir Offset</source>
        <translation>轮廓阵列.X方向偏移</translation>
    </message>
    <message>
        <source>Contour Wrap.DXF File Path</source>
        <translation>轮廓缠绕.DXF文件路径</translation>
    </message>
    <message>
        <source>Contour Wrap.Y Direction Left Distance</source>
        <translation>轮廓缠绕.Y方向左侧距离</translation>
    </message>
    <message>
        <source>Contour Wrap.X Direction Center Distance</source>
        <translation>轮廓缠绕.X方向中心距离</translation>
    </message>
    <message>
        <source>HVT.Down Speed</source>
        <translation>调高器.下降速度</translation>
    </message>
    <message>
        <source>HVT.Follow Speed</source>
        <translation>调高器.随动速度</translation>
    </message>
    <message>
        <source>HVT.Follow Height</source>
        <translation>调高器.随动高度</translation>
    </message>
    <message>
        <source>HVT.Safe Up Height</source>
        <translation>调高器.安全抬升高度</translation>
    </message>
    <message>
        <source>Axis X.Adjust Flat X Distance </source>
        <translation>X轴.调平X距离 </translation>
    </message>
    <message>
        <source>Axis B.Adjust Flat Judge Tolerance</source>
        <translation>B轴.调平判断公差</translation>
    </message>
    <message>
        <source>Axis B.Max Rotate Time</source>
        <translation>B轴.最大旋转次数</translation>
    </message>
    <message>
        <source>Axis B.Rotate Speed</source>
        <translation>B轴.旋转速度</translation>
    </message>
    <message>
        <source>Axis B.Rotate Axis Mode</source>
        <translation>B轴.旋转轴模式</translation>
    </message>
    <message>
        <source>General.Enable Fast Mode</source>
        <translation>常规.启用快速模式</translation>
    </message>
    <message>
        <source>HVT.Move Out Check Time</source>
        <translation>调高器.移出检测时间</translation>
    </message>
    <message>
        <source>HVT.Move Out Tolerance</source>
        <translation>调高器.移出公差</translation>
    </message>
    <message>
        <source>Seek Center Result.Seek Center Delta X</source>
        <translation>寻中结果.寻中X偏差</translation>
    </message>
    <message>
        <source>Seek Center Result.Seek Center Delta Z</source>
        <translation>寻中结果.寻中Z偏差</translation>
    </message>
    <message>
        <source>Workpiece Y Axis Zero.Enable Fixed Y Start Pos</source>
        <translation>工件Y轴零点.启用固定Y起点</translation>
    </message>
    <message>
        <source>Workpiece Y Axis Zero.Y Start Position</source>
        <translation>工件Y轴零点.Y起始位置</translation>
    </message>
    <message>
        <source>Axis X.Fast Move Speed</source>
        <translation>X轴.快移速度</translation>
    </message>
    <message>
        <source>Axis X.Slow Move Speed</source>
        <translation>X轴.慢移速度</translation>
    </message>
    <message>
        <source>Axis B.Max Edge Seek Time</source>
        <translation>B轴.最大寻边次数</translation>
    </message>
    <message>
        <source>Enable Single Sided Center</source>
        <translation>启用单边寻中</translation>
    </message>
    <message>
        <source>Single Sided Center Deviation A</source>
        <translation>单边寻中偏差A</translation>
    </message>
    <message>
        <source>Single Sided Center Deviation B</source>
        <translation>单边寻中偏差B</translation>
    </message>
    <message>
        <source>Single Sided Center Deviation C</source>
        <translation>单边寻中偏差C</translation>
    </message>
    <message>
        <source>Single Sided Center Deviation D</source>
        <translation>单边寻中偏差D</translation>
    </message>
    <message>
        <source>General.Auto Seek Tube Head Before Process Start</source>
        <translation>常规.加工开始前自动寻管头</translation>
    </message>
    <message>
        <source>General.Seek Direction</source>
        <translation>常规.寻找方向</translation>
    </message>
    <message>
        <source>General.Head Offset</source>
        <translation>常规.管头偏移</translation>
    </message>
    <message>
        <source>Axis Y.Move Speed</source>
        <translation>Y轴.移动速度</translation>
    </message>
    <message>
        <source>Axis Y.Max Seek Length</source>
        <translation>Y轴.最大寻找长度</translation>
    </message>
    <message>
        <source>After Seek Tube Done.DO Port</source>
        <translation>寻管完成后.DO端口</translation>
    </message>
    <message>
        <source>After Seek Tube Done.Output Delay</source>
        <translation>寻管完成后.输出延时</translation>
    </message>
    <message>
        <source>After Seek Tube Done.DO Auto Close After Delay</source>
        <translation>寻管完成后.DO延时后自动关闭</translation>
    </message>
    <message>
        <source>General.Enable Standard Rotate Center</source>
        <translation>常规.启用标准旋转中心</translation>
    </message>
    <message>
        <source>General.Standard Origin Pt X Pos</source>
        <translation>常规.标准原点X位置</translation>
    </message>
    <message>
        <source>General.X Axis Move To Standard Rotate Center After Go Origin</source>
        <translation>常规.回原点后X轴移到标准旋转中心</translation>
    </message>
    <message>
        <source>General.Standard Origin Pt B Pos</source>
        <translation>常规.标准原点B位置</translation>
    </message>
    <message>
        <source>General.B Axis Move To Standard Rotate Center After Go Origin</source>
        <translation>常规.回原点后B轴移到标准旋转中心</translation>
    </message>
    <message>
        <source>General.Enable Dynamic Origin Pt B Pos</source>
        <translation>常规.启用动态原点B位置</translation>
    </message>
    <message>
        <source>Tail Mode.Enable Tail Mode Rotate Center</source>
        <translation>尾料模式.启用尾料模式旋转中心</translation>
    </message>
    <message>
        <source>Tail Mode.Standard Origin Pt X Pos</source>
        <translation>尾料模式.标准原点X位置</translation>
    </message>
    <message>
        <source>Tail Mode.Standard Origin Pt B Pos</source>
        <translation>尾料模式.标准原点B位置</translation>
    </message>
    <message>
        <source>Tail Mode.Enable Fixed Y Start Pos</source>
        <translation>尾料模式.启用固定Y起点</translation>
    </message>
    <message>
        <source>Tail Mode.Y Start Position</source>
        <translation>尾料模式.Y起始位置</translation>
    </message>
    <message>
        <source>General.Standard Origin Pt Z Pos</source>
        <translation>常规.标准原点Z位置</translation>
    </message>
    <message>
        <source>General.Standard Rotate Center X Pos</source>
        <translation>常规.标准旋转中心X位置</translation>
    </message>
    <message>
        <source>General.Standard Rotate Center Z Pos</source>
        <translation>常规.标准旋转中心Z位置</translation>
    </message>
    <message>
        <source>Standard rectangular tube size.Tube Width</source>
        <translation>标准矩形管尺寸.管宽</translation>
    </message>
    <message>
        <source>Standard rectangular tube size.Tube Height</source>
        <translation>标准矩形管尺寸.管高</translation>
    </message>
    <message>
        <source>Result.Mech Center Pt X Pos</source>
        <translation>结果.机械中心X位置</translation>
    </message>
    <message>
        <source>Result.Level Face Pt B Pos</source>
        <translation>结果.水平面B位置</translation>
    </message>
    <message>
        <source>Result.Bias Compensation Pt X</source>
        <translation>结果.偏差补偿点X</translation>
    </message>
    <message>
        <source>Result.Bias Compensation Pt Z</source>
        <translation>结果.偏差补偿点Z</translation>
    </message>
    <message>
        <source>Other.Facula Deviation X Axis Direction</source>
        <translation>其他.光斑偏差X轴方向</translation>
    </message>
    <message>
        <source>Advanced.Enable All Go Origin Together ECH</source>
        <translation>高级.全部回原点时ECH一起回</translation>
    </message>
    <message>
        <source>Advanced.Enable All Go Origin Together Asyn Origin Z</source>
        <translation>高级.全部回原点时Z异步回原点</translation>
    </message>
    <message>
        <source>Advanced.Enable All Go Origin Doubledrive Rotate Together Asyn Origin</source>
        <translation>高级.全部回原点时双驱旋转异步回原点</translation>
    </message>
    <message>
        <source>Advanced.Holder Lift Up Automatically After Go Origin</source>
        <translation>高级.回原点后托料架自动抬起</translation>
    </message>
    <message>
        <source>Software.Enable Custom PLC</source>
        <translation>软件.启用自定义PLC</translation>
    </message>
    <message>
        <source>Process Dock Pt X Pos</source>
        <translation>加工停靠点X位置</translation>
    </message>
    <message>
        <source>Process Dock Pt Y Pos</source>
        <translation>加工停靠点Y位置</translation>
    </message>
    <message>
        <source>Process Dock Pt A Pos</source>
        <translation>加工停靠点A位置</translation>
    </message>
    <message>
        <source>Process Dock Pt A Pulse</source>
        <translation>加工停靠点A脉冲</translation>
    </message>
    <message>
        <source>Short Tail Enable</source>
        <translation>启用短尾料</translation>
    </message>
    <message>
        <source>Main Chuck Logic</source>
        <translation>主卡盘逻辑</translation>
    </message>
    <message>
        <source>Origin Pt.Origin Pt X Pos</source>
        <translation>原点.原点X位置</translation>
    </message>
    <message>
        <source>Origin Pt.Origin Pt Y Pos</source>
        <translation>原点.原点Y位置</translation>
    </message>
    <message>
        <source>Origin Pt.Origin Pt Z Pos</source>
        <translation>原点.原点Z位置</translation>
    </message>
    <message>
        <source>Origin Pt.Origin Pt B Pos</source>
        <translation>原点.原点B位置</translation>
    </message>
    <message>
        <source>Rotate Center.Rotate Center X Pos</source>
        <translation>旋转中心.旋转中心X位置</translation>
    </message>
    <message>
        <source>Rotate Center.Rotate Center Z Offset</source>
        <translation>旋转中心.旋转中心Z偏移</translation>
    </message>
    <message>
        <source>Motion Bound.Bound Length</source>
        <translation>运动边界.边界长度</translation>
    </message>
    <message>
        <source>Motion Bound.Bound Vel</source>
        <translation>运动边界.边界速度</translation>
    </message>
    <message>
        <source>Motion Bound.Bound Acc</source>
        <translation>运动边界.边界加速度</translation>
    </message>
    <message>
        <source>Motion Bound.Bound Jerk</source>
        <translation>运动边界.边界加加速度</translation>
    </message>
    <message>
        <source>L/U Path.Edge Gap Length</source>
        <translation>上下料路径.边缘缺口长度</translation>
    </message>
    <message>
        <source>L/U Path.Edge Gap Only For Selected Graphics</source>
        <translation>上下料路径.边缘缺口仅选中图形</translation>
    </message>
    <message>
        <source>Manual Sort.Selected Contour Sort ID</source>
        <translation>手动排序.选中轮廓排序号</translation>
    </message>
    <message>
        <source>Process Record.Process Counting Type:</source>
        <translation>加工记录.加工计数方式：</translation>
    </message>
    <message>
        <source>Process Record.Number Of Parts In The File</source>
        <translation>加工记录.文件中零件数</translation>
    </message>
    <message>
        <source>Process Record.Planned Process Number</source>
        <translation>加工记录.计划加工数</translation>
    </message>
    <message>
        <source>Process Record.Total Process Number</source>
        <translation>加工记录.总加工数</translation>
    </message>
    <message>
        <source>Process Record.After The Plan Is Completed:</source>
        <translation>加工记录.计划完成后：</translation>
    </message>
    <message>
        <source>Process Record.Enable Circular Process</source>
        <translation>加工记录.启用循环加工</translation>
    </message>
    <message>
        <source>Process Record.Planned Cycle Index Number</source>
        <translation>加工记录.计划循环次数</translation>
    </message>
    <message>
        <source>Process Record.Circular Process interval Time</source>
        <translation>加工记录.循环加工间隔时间</translation>
    </message>
    <message>
        <source>Process Record.Completed Cycle Process Number</source>
        <translation>加工记录.已完成循环次数</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Follow Height</source>
        <translation>随动高度</translation>
    </message>
    <message>
        <source>Lift Height</source>
        <translation>抬升高度</translation>
    </message>
    <message>
        <source>Gas Type</source>
        <translation>气体类型</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Timeout Process</source>
        <translation>超时处理</translation>
    </message>
    <message>
        <source>DA Index</source>
        <translation>DA序号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Loop Times</source>
        <translation>循环次数</translation>
    </message>
    <message>
        <source>Loop Jump Index</source>
        <translation>循环跳转序号</translation>
    </message>
    <message>
        <source>Peak Power</source>
        <translation>峰值功率</translation>
    </message>
    <message>
        <source>Laser PWM</source>
        <translation>激光占空比</translation>
    </message>
    <message>
        <source>Laser Freq</source>
        <translation>激光频率</translation>
    </message>
    <message>
        <source>Chuck Type</source>
        <translation>卡盘类型</translation>
    </message>
    <message>
        <source>Holder Type</source>
        <translation>托料架类型</translation>
    </message>
    <message>
        <source>Match Joystick ID 1</source>
        <translation>匹配手柄ID 1</translation>
    </message>
    <message>
        <source>Match Joystick ID 2</source>
        <translation>匹配手柄ID 2</translation>
    </message>
    <message>
        <source>Match Joystick ID 3</source>
        <translation>匹配手柄ID 3</translation>
    </message>
    <message>
        <source>Match Joystick ID 4</source>
        <translation>匹配手柄ID 4</translation>
    </message>
    <message>
        <source>Match Joystick ID 5</source>
        <translation>匹配手柄ID 5</translation>
    </message>
    <message>
        <source>Joystick Custom Fn</source>
        <translation>手柄自定义Fn</translation>
    </message>
    <message>
        <source>Move Speed In Process</source>
        <translation>加工中移动速度</translation>
    </message>
    <message>
        <source>Show Path Start</source>
        <translation>显示路径起点</translation>
    </message>
    <message>
        <source>Show Path Direction</source>
        <translation>显示路径方向</translation>
    </message>
    <message>
        <source>Show Path Index</source>
        <translation>显示路径序号</translation>
    </message>
    <message>
        <source>Show Jump Path</source>
        <translation>显示空移路径</translation>
    </message>
    <message>
        <source>Sort Type</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Auto Sort By Surface</source>
        <translation>按面自动排序</translation>
    </message>
    <message>
        <source>Enable Slag Remove Axis</source>
        <translation>启用除渣轴</translation>
    </message>
    <message>
        <source>General.Mark Point Index</source>
        <translation>常规.标记点序号</translation>
    </message>
    <message>
        <source>Tube Length</source>
        <translation>管长</translation>
    </message>
    <message>
        <source>Max Tube Count</source>
        <translation>最大管数</translation>
    </message>
    <message>
        <source>Part Gap</source>
        <translation>零件间距</translation>
    </message>
    <message>
        <source>Auto Combine Contour After Nest</source>
        <translation>排样后自动合并轮廓</translation>
    </message>
    <message>
        <source>Nest Strategy.Short Part In Front Tube</source>
        <translation>排样策略.短零件在管前</translation>
    </message>
    <message>
        <source>Mark Pt.Center Mark Pt X Pos</source>
        <translation>标记点.中心标记点X位置</translation>
    </message>
    <message>
        <source>Mark Pt.Center Mark Pt Y Pos</source>
        <translation>标记点.中心标记点Y位置</translation>
    </message>
    <message>
        <source>Mark Pt.Center Mark Pt Z Pos</source>
        <translation>标记点.中心标记点Z位置</translation>
    </message>
    <message>
        <source>Mark Pt.Center Mark Pt B Pos</source>
        <translation>标记点.中心标记点B位置</translation>
    </message>
    <message>
        <source>Mark Pt.Row Gap</source>
        <translation>标记点.行间距</translation>
    </message>
    <message>
        <source>Mark Pt.Column Gap</source>
        <translation>标记点.列间距</translation>
    </message>
    <message>
        <source>Camera Pt.Camera Pt X Offset</source>
        <translation>相机点.相机点X偏移</translation>
    </message>
    <message>
        <source>Camera Pt.Camera Pt Y Offset</source>
        <translation>相机点.相机点Y偏移</translation>
    </message>
    <message>
        <source>Camera Pt.Camera Pt Z Offset</source>
        <translation>相机点.相机点Z偏移</translation>
    </message>
    <message>
        <source>Mark Cross.Cross Width/Height</source>
        <translation>标记十字.十字宽/高</translation>
    </message>
    <message>
        <source>Mark Cross.Mark Speed</source>
        <translation>标记十字.打标速度</translation>
    </message>
    <message>
        <source>Mark Cross.Laser Power</source>
        <translation>标记十字.激光功率</translation>
    </message>
    <message>
        <source>Size Param.Enable Stair Railing Angle Setting</source>
        <translation>尺寸参数.启用楼梯扶手角度设置</translation>
    </message>
    <message>
        <source>Size Param.Stair Railing Angle(A)</source>
        <translation>尺寸参数.楼梯扶手角度(A)</translation>
    </message>
    <message>
        <source>Size Param.Stair Width(W)</source>
        <translation>尺寸参数.楼梯宽度(W)</translation>
    </message>
    <message>
        <source>Size Param.Column Height(H1)</source>
        <translation>尺寸参数.立柱高度(H1)</translation>
    </message>
    <message>
        <source>Size Param.Montant Height(H2)</source>
        <translation>尺寸参数.竖杆高度(H2)</translation>
    </message>
    <message>
        <source>Size Param.Surface Pipe Material Length(L)</source>
        <translation>尺寸参数.扶手管长度(L)</translation>
    </message>
    <message>
        <source>Size Param.Both Ends Distance(M)</source>
        <translation>尺寸参数.两端距离(M)</translation>
    </message>
    <message>
        <source>Size Param.Montant Num(N)</source>
        <translation>尺寸参数.竖杆数量(N)</translation>
    </message>
    <message>
        <source>Material Param.Crosspiece</source>
        <translation>材料参数.横档</translation>
    </message>
    <message>
        <source>Material Param.Column</source>
        <translation>材料参数.立柱</translation>
    </message>
    <message>
        <source>Material Param.Montant</source>
        <translation>材料参数.竖杆</translation>
    </message>
    <message>
        <source>Material Param.Surface Pipe Material</source>
        <translation>材料参数.扶手管</translation>
    </message>
    <message>
        <source>Crosspiece.Tube Thickness</source>
        <translation>横档.管壁厚</translation>
    </message>
    <message>
        <source>Crosspiece.Circle Radius</source>
        <translation>横档.圆半径</translation>
    </message>
    <message>
        <source>Crosspiece.Rect Width</source>
        <translation>横档.矩形宽</translation>
    </message>
    <message>
        <source>Crosspiece.Rect Height</source>
        <translation>横档.矩形高</translation>
    </message>
    <message>
        <source>Crosspiece.Chamfer Radius</source>
        <translation>横档.倒角半径</translation>
    </message>
    <message>
        <source>Column.Tube Thickness</source>
        <translation>立柱.管壁厚</translation>
    </message>
    <message>
        <source>Column.Circle Radius</source>
        <translation>立柱.圆半径</translation>
    </message>
    <message>
        <source>Column.Rect Width</source>
        <translation>立柱.矩形宽</translation>
    </message>
    <message>
        <source>Column.Rect Height</source>
        <translation>立柱.矩形高</translation>
    </message>
    <message>
        <source>Column.Chamfer Radius</source>
        <translation>立柱.倒角半径</translation>
    </message>
    <message>
        <source>Montant.Tube Thickness</source>
        <translation>竖杆.管壁厚</translation>
    </message>
    <message>
        <source>Montant.Circle Radius</source>
        <translation>竖杆.圆半径</translation>
    </message>
    <message>
        <source>Montant.Rect Width</source>
        <translation>竖杆.矩形宽</translation>
    </message>
    <message>
        <source>Montant.Rect Height</source>
        <translation>竖杆.矩形高</translation>
    </message>
    <message>
        <source>Montant.Chamfer Radius</source>
        <translation>竖杆.倒角半径</translation>
    </message>
    <message>
        <source>Surface Pipe Material.Tube Thickness</source>
        <translation>扶手管.管壁厚</translation>
    </message>
    <message>
        <source>Surface Pipe Material.Circle Radius</source>
        <translation>扶手管.圆半径</translation>
    </message>
    <message>
        <source>Surface Pipe Material.Rect Width</source>
        <translation>扶手管.矩形宽</translation>
    </message>
    <message>
        <source>Surface Pipe Material.Rect Height</source>
        <translation>扶手管.矩形高</translation>
    </message>
    <message>
        <source>Surface Pipe Material.Chamfer Radius</source>
        <translation>扶手管.倒角半径</translation>
    </message>
    <message>
        <source>Sampling Interval</source>
        <translation>采样间隔</translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>m/min</source>
        <translation>米/分</translation>
    </message>
    <message>
        <source>°/s</source>
        <translation>°/s</translation>
    </message>
    <message>
        <source>round/min</source>
        <translation>转/分</translation>
    </message>
    <message>
        <source>mm/s2</source>
        <translation>mm/s2</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>pulse/°</source>
        <translation>pulse/°</translation>
    </message>
    <message>
        <source>pulse/round</source>
        <translation>脉冲/转</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>空气</translation>
    </message>
    <message>
        <source>O2</source>
        <translation>O2</translation>
    </message>
    <message>
        <source>N2</source>
        <translation>N2</translation>
    </message>
    <message>
        <source>High Air</source>
        <translation>高压空气</translation>
    </message>
    <message>
        <source>High O2</source>
        <translation>高压O2</translation>
    </message>
    <message>
        <source>High N2</source>
        <translation>高压N2</translation>
    </message>
    <message>
        <source>Mark Pt 1</source>
        <translation>标记点1</translation>
    </message>
    <message>
        <source>Mark Pt 2</source>
        <translation>标记点2</translation>
    </message>
    <message>
        <source>Mark Pt 3</source>
        <translation>标记点3</translation>
    </message>
    <message>
        <source>Mark Pt 4</source>
        <translation>标记点4</translation>
    </message>
    <message>
        <source>Mark Pt 5</source>
        <translation>标记点5</translation>
    </message>
    <message>
        <source>Mark Pt 6</source>
        <translation>标记点6</translation>
    </message>
    <message>
        <source>Current Mark Pt</source>
        <translation>当前标记点</translation>
    </message>
    <message>
        <source>File Counting Mode</source>
        <translation>按文件计数</translation>
    </message>
    <message>
        <source>Part Counting mode</source>
        <translation>按零件计数</translation>
    </message>
    <message>
        <source>Mian Chuck Entad Clip</source>
        <translation>主卡盘内撑夹持</translation>
    </message>
    <message>
        <source>Mian Chuck External Support</source>
        <translation>主卡盘外夹支撑</translation>
    </message>
    <message>
        <source>Processing Pause</source>
        <translation>暂停加工</translation>
    </message>
    <message>
        <source>Processing Stop</source>
        <translation>停止加工</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>不处理</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Main Chuck</source>
        <translation>主卡盘</translation>
    </message>
    <message>
        <source>Middle Chuck</source>
        <translation>中卡盘</translation>
    </message>
    <message>
        <source>Tail Chuck</source>
        <translation>尾卡盘</translation>
    </message>
    <message>
        <source>Aux Clutch</source>
        <translation>辅助夹爪</translation>
    </message>
    <message>
        <source>Flip Clutch</source>
        <translation>翻转夹爪</translation>
    </message>
    <message>
        <source>Direct Cut</source>
        <translation>直接切割</translation>
    </message>
    <message>
        <source>Pierce 1</source>
        <translation>穿孔1</translation>
    </message>
    <message>
        <source>Pierce 2</source>
        <translation>穿孔2</translation>
    </message>
    <message>
        <source>Pierce 3</source>
        <translation>穿孔3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Before Start Process</source>
        <translation>加工开始前</translation>
    </message>
    <message>
        <source>After Process Done</source>
        <translation>加工完成后</translation>
    </message>
    <message>
        <source>After Process Paused</source>
        <translation>加工暂停后</translation>
    </message>
    <message>
        <source>Custom PLC Process</source>
        <translation>自定义PLC流程</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <source>B2/Z/V</source>
        <translation>B2/Z/V</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>Y2</source>
        <translation>Y2</translation>
    </message>
    <message>
        <source>Y3</source>
        <translation>Y3</translation>
    </message>
    <message>
        <source>Ext-U</source>
        <translation>Ext-U</translation>
    </message>
    <message>
        <source>Ext-V</source>
        <translation>Ext-V</translation>
    </message>
    <message>
        <source>Ext-W</source>
        <translation>Ext-W</translation>
    </message>
    <message>
        <source>Holder 1</source>
        <translation>托料架1</translation>
    </message>
    <message>
        <source>Holder 2</source>
        <translation>托料架2</translation>
    </message>
    <message>
        <source>Holder 3</source>
        <translation>托料架3</translation>
    </message>
    <message>
        <source>Wait Indicator</source>
        <translation>等待指示灯</translation>
    </message>
    <message>
        <source>Running Indicator</source>
        <translation>运行指示灯</translation>
    </message>
    <message>
        <source>Warning Indicator</source>
        <translation>报警指示灯</translation>
    </message>
    <message>
        <source>Warning Ring</source>
        <translation>报警蜂鸣器</translation>
    </message>
    <message>
        <source>Laser Gate</source>
        <translation>激光闸门</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>激光</translation>
    </message>
    <message>
        <source>Red Light</source>
        <translation>红光</translation>
    </message>
    <message>
        <source>Air DA Power</source>
        <translation>空气DA电源</translation>
    </message>
    <message>
        <source>O2 DA Power</source>
        <translation>O2 DA电源</translation>
    </message>
    <message>
        <source>N2 DA Power</source>
        <translation>N2 DA电源</translation>
    </message>
    <message>
        <source>Self-Lubricate</source>
        <translation>自动润滑</translation>
    </message>
    <message>
        <source>System Start Auto Open</source>
        <translation>系统启动自动打开</translation>
    </message>
    <message>
        <source>After Process Done Output</source>
        <translation>加工完成输出</translation>
    </message>
    <message>
        <source>Protect Gas</source>
        <translation>保护气</translation>
    </message>
    <message>
        <source>Emergency Stop</source>
        <translation>急停</translation>
    </message>
    <message>
        <source>Zero Tail Mode Start</source>
        <translation>零尾料模式启动</translation>
    </message>
    <message>
        <source>Zero Tail Mode Safe Check</source>
        <translation>零尾料模式安全检测</translation>
    </message>
    <message>
        <source>Gas Warn</source>
        <translation>气体报警</translation>
    </message>
    <message>
        <source>Low Gas Warn</source>
        <translation>低气压报警</translation>
    </message>
    <message>
        <source>High Gas Warn</source>
        <translation>高气压报警</translation>
    </message>
    <message>
        <source>Air Warn</source>
        <translation>空气报警</translation>
    </message>
    <message>
        <source>O2 Warn</source>
        <translation>O2报警</translation>
    </message>
    <message>
        <source>N2 Warn</source>
        <translation>N2报警</translation>
    </message>
    <message>
        <source>High Air Warn</source>
        <translation>高压空气报警</translation>
    </message>
    <message>
        <source>High O2 Warn</source>
        <translation>高压O2报警</translation>
    </message>
    <message>
        <source>High N2 Warn</source>
        <translation>高压N2报警</translation>
    </message>
    <message>
        <source>Start Manu</source>
        <translation>开始手动</translation>
    </message>
    <message>
        <source>Pause Manu</source>
        <translation>暂停手动</translation>
    </message>
    <message>
        <source>Stop Manu</source>
        <translation>停止手动</translation>
    </message>
    <message>
        <source>Main Chuck Clamp</source>
        <translation>主卡盘夹紧</translation>
    </message>
    <message>
        <source>Main Chuck Loose</source>
        <translation>主卡盘松开</translation>
    </message>
    <message>
        <source>Mid Chuck Clamp</source>
        <translation>中卡盘夹紧</translation>
    </message>
    <message>
        <source>Mid Chuck Loose</source>
        <translation>中卡盘松开</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp</source>
        <translation>尾卡盘夹紧</translation>
    </message>
    <message>
        <source>Tail Chuck Loose</source>
        <translation>尾卡盘松开</translation>
    </message>
    <message>
        <source>Aux Clutch Clamp</source>
        <translation>辅助夹爪夹紧</translation>
    </message>
    <message>
        <source>Aux Clutch Loose</source>
        <translation>辅助夹爪松开</translation>
    </message>
    <message>
        <source>Switch Normal Mode</source>
        <translation>切换常规模式</translation>
    </message>
    <message>
        <source>Switch Tail Mode</source>
        <translation>切换尾料模式</translation>
    </message>
    <message>
        <source>Seek Tube Head</source>
        <translation>寻管头</translation>
    </message>
    <message>
        <source>Basic Load Tube</source>
        <translation>基础上料</translation>
    </message>
    <message>
        <source>Seek Weld Seam</source>
        <translation>寻焊缝</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>The import part&apos;s shape type is not valid</source>
        <translation>导入零件的形状类型无效</translation>
    </message>
    <message>
        <source>The import part&apos;s file read failure</source>
        <translation>导入零件的文件读取失败</translation>
    </message>
    <message>
        <source>The import part&apos;s tube type is not match</source>
        <translation>导入零件的管材类型不匹配</translation>
    </message>
    <message>
        <source>The import part&apos;s width is not match</source>
        <translation>导入零件的宽度不匹配</translation>
    </message>
    <message>
        <source>The import part&apos;s height is not match</source>
        <translation>导入零件的高度不匹配</translation>
    </message>
    <message>
        <source>The import part&apos;s radius is not match</source>
        <translation>导入零件的半径不匹配</translation>
    </message>
    <message>
        <source>Normal Axis</source>
        <translation>普通轴</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Normal On</source>
        <translation>常开</translation>
    </message>
    <message>
        <source>Normal Off</source>
        <translation>常闭</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>负向</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>正向</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>限位</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>PRXAtlasNB/NA</source>
        <translation>PRXAtlasNB/NA</translation>
    </message>
    <message>
        <source>Luma</source>
        <translation>Luma</translation>
    </message>
    <message>
        <source>LumaP</source>
        <translation>LumaP</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Cobalt</translation>
    </message>
    <message>
        <source>Enable Follow</source>
        <translation>启用随动</translation>
    </message>
    <message>
        <source>Disable Follow</source>
        <translation>关闭随动</translation>
    </message>
    <message>
        <source>PRX Serial</source>
        <translation>PRX串口</translation>
    </message>
    <message>
        <source>PRXCobalt-A</source>
        <translation>PRXCobalt-A</translation>
    </message>
    <message>
        <source>IO</source>
        <translation>IO</translation>
    </message>
    <message>
        <source>PC Serial</source>
        <translation>电脑串口</translation>
    </message>
    <message>
        <source>Raycus</source>
        <translation>Raycus</translation>
    </message>
    <message>
        <source>IPG</source>
        <translation>IPG</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>DA1</source>
        <translation>DA1</translation>
    </message>
    <message>
        <source>DA2</source>
        <translation>DA2</translation>
    </message>
    <message>
        <source>0-5V</source>
        <translation>0-5V</translation>
    </message>
    <message>
        <source>0-10V</source>
        <translation>0-10V</translation>
    </message>
    <message>
        <source>0-4V</source>
        <translation>0-4V</translation>
    </message>
    <message>
        <source>COM1</source>
        <translation>COM1</translation>
    </message>
    <message>
        <source>COM2</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>COM3</source>
        <translation>COM3</translation>
    </message>
    <message>
        <source>COM4</source>
        <translation>COM4</translation>
    </message>
    <message>
        <source>COM5</source>
        <translation>COM5</translation>
    </message>
    <message>
        <source>COM6</source>
        <translation>COM6</translation>
    </message>
    <message>
        <source>COM7</source>
        <translation>COM7</translation>
    </message>
    <message>
        <source>COM8</source>
        <translation>COM8</translation>
    </message>
    <message>
        <source>COM9</source>
        <translation>COM9</translation>
    </message>
    <message>
        <source>中文简体</source>
        <translation>中文简体</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>русский</source>
        <translation>русский</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>No Check</source>
        <translation>不检测</translation>
    </message>
    <message>
        <source>Rising Edge</source>
        <translation>上升沿</translation>
    </message>
    <message>
        <source>Falling Edge</source>
        <translation>下降沿</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>X轴</translation>
    </message>
    <message>
        <source>Y Axis</source>
        <translation>Y轴</translation>
    </message>
    <message>
        <source>Z Axis</source>
        <translation>Z轴</translation>
    </message>
    <message>
        <source>B Axis</source>
        <translation>B轴</translation>
    </message>
    <message>
        <source>One Chuck</source>
        <translation>单卡盘</translation>
    </message>
    <message>
        <source>Two Chuck</source>
        <translation>双卡盘</translation>
    </message>
    <message>
        <source>Three Chuck Cutter Move</source>
        <translation>三卡盘切割头移动</translation>
    </message>
    <message>
        <source>One Chuck Three Axes Auto Feed</source>
        <translation>单卡盘三轴自动送料</translation>
    </message>
    <message>
        <source>One Chuck Six Axes</source>
        <translation>单卡盘六轴</translation>
    </message>
    <message>
        <source>Two Chuck Middle Chuck Move</source>
        <translation>双卡盘中卡盘移动</translation>
    </message>
    <message>
        <source>Three Chuck Middle Chuck Move</source>
        <translation>三卡盘中卡盘移动</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>轴</translation>
    </message>
    <message>
        <source>Timeout Warning</source>
        <translation>超时报警</translation>
    </message>
    <message>
        <source>Timeout Error</source>
        <translation>超时错误</translation>
    </message>
    <message>
        <source>Home Pt</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>Mark Pt</source>
        <translation>标记点</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>浮动</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>圆弧</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Contour Distance</source>
        <translation>轮廓距离</translation>
    </message>
    <message>
        <source>Contour Offset</source>
        <translation>轮廓偏移</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Normal </source>
        <translation>常规 </translation>
    </message>
    <message>
        <source>L-U-H</source>
        <translation>L-U-H</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>特殊</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>内</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>外</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Trivial</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>Circularity Test</source>
        <translation>圆度测试</translation>
    </message>
    <message>
        <source>Rectangular Test</source>
        <translation>矩形测试</translation>
    </message>
    <message>
        <source>Round Tube Wrapping Test</source>
        <translation>圆管缠绕测试</translation>
    </message>
    <message>
        <source>Y Negative</source>
        <translation>Y负向</translation>
    </message>
    <message>
        <source>Y Positive</source>
        <translation>Y正向</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Y1 Axis</source>
        <translation>Y1轴</translation>
    </message>
    <message>
        <source>B2/Z/V Axis</source>
        <translation>B2/Z/V轴</translation>
    </message>
    <message>
        <source>B1 Axis</source>
        <translation>B1轴</translation>
    </message>
    <message>
        <source>B3 Axis</source>
        <translation>B3轴</translation>
    </message>
    <message>
        <source>Y2 Axis</source>
        <translation>Y2轴</translation>
    </message>
    <message>
        <source>Y3 Axis</source>
        <translation>Y3轴</translation>
    </message>
    <message>
        <source>Ext Axis 1</source>
        <translation>扩展轴1</translation>
    </message>
    <message>
        <source>Ext Axis 2</source>
        <translation>扩展轴2</translation>
    </message>
    <message>
        <source>Ext Axis 3</source>
        <translation>扩展轴3</translation>
    </message>
    <message>
        <source>Ext Axis 4</source>
        <translation>扩展轴4</translation>
    </message>
    <message>
        <source>X Direction</source>
        <translation>X方向</translation>
    </message>
    <message>
        <source>Y Direction</source>
        <translation>Y方向</translation>
    </message>
    <message>
        <source>Angle Direction</source>
        <translation>角度方向</translation>
    </message>
    <message>
        <source>Fixed Width</source>
        <translation>固定宽度</translation>
    </message>
    <message>
        <source>Fixed Height</source>
        <translation>固定高度</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>逆时针</translation>
    </message>
    <message>
        <source>Double Drive</source>
        <translation>双驱</translation>
    </message>
    <message>
        <source>B1 Axis Single</source>
        <translation>B1轴单驱</translation>
    </message>
    <message>
        <source>B2 Axis Single</source>
        <translation>B2轴单驱</translation>
    </message>
    <message>
        <source>100 ms</source>
        <translation>100 ms</translation>
    </message>
    <message>
        <source>500 ms</source>
        <translation>500 ms</translation>
    </message>
    <message>
        <source>Panasonic</source>
        <translation>Panasonic</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>Yaskawa</source>
        <translation>Yaskawa</translation>
    </message>
    <message>
        <source>Inovance</source>
        <translation>Inovance</translation>
    </message>
    <message>
        <source>Up NO Down NO</source>
        <translation>上常开下常开</translation>
    </message>
    <message>
        <source>Up NC Down NO</source>
        <translation>上常闭下常开</translation>
    </message>
    <message>
        <source>Up NO Down NC</source>
        <translation>上常开下常闭</translation>
    </message>
    <message>
        <source>Up NC Down NC</source>
        <translation>上常闭下常闭</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Test Mode 1</source>
        <translation>测试模式1</translation>
    </message>
    <message>
        <source>Test Mode 2</source>
        <translation>测试模式2</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Circle Fix Height Cut</source>
        <translation>圆管定高切割</translation>
    </message>
    <message>
        <source>Thin Plates Vibration Restrain</source>
        <translation>薄板抑振</translation>
    </message>
    <message>
        <source>Thick Plates Vibration Restrain</source>
        <translation>厚板抑振</translation>
    </message>
    <message>
        <source>The file %1 is damaged: %2 values fell back to their defaults. The file as it was found is kept as %3</source>
        <translation>文件 %1 已损坏：%2 个值已恢复为默认值。原文件已保存为 %3</translation>
    </message>
    <message>
        <source>%1 in the file %2: %3 lies outside its range and is set to %4</source>
        <translation>文件 %2 中的 %1：%3 超出范围，已设为 %4</translation>
    </message>
    <message>
        <source>The custom PLC groups of the file %1 can not be read: no custom PLC group is loaded</source>
        <translation>无法读取文件 %1 中的自定义PLC组：未加载任何自定义PLC组</translation>
    </message>
    <message>
        <source>Custom PLC Info Valid</source>
        <translation>自定义PLC信息有效</translation>
    </message>
    <message>
        <source>PLC Info Valid</source>
        <translation>PLC信息有效</translation>
    </message>
    <message>
        <source>DI State</source>
        <translation>DI状态</translation>
    </message>
    <message>
        <source>Fifo Status</source>
        <translation>Fifo状态</translation>
    </message>
    <message>
        <source>X Axis Pulse</source>
        <translation>X轴脉冲</translation>
    </message>
    <message>
        <source>Y Axis Pulse</source>
        <translation>Y轴脉冲</translation>
    </message>
    <message>
        <source>B2 Axis Pulse</source>
        <translation>B2轴脉冲</translation>
    </message>
    <message>
        <source>B1 Axis Pulse</source>
        <translation>B1轴脉冲</translation>
    </message>
    <message>
        <source>X Axis Encoder</source>
        <translation>X轴编码器</translation>
    </message>
    <message>
        <source>Y Axis Encoder</source>
        <translation>Y轴编码器</translation>
    </message>
    <message>
        <source>B2 Axis Encoder</source>
        <translation>B2轴编码器</translation>
    </message>
    <message>
        <source>B1 Axis Encoder</source>
        <translation>B1轴编码器</translation>
    </message>
    <message>
        <source>FPGA Fifo Space</source>
        <translation>FPGA Fifo剩余空间</translation>
    </message>
    <message>
        <source>Fifo Capacity</source>
        <translation>Fifo容量</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>USB Joystick State</source>
        <translation>USB手柄状态</translation>
    </message>
    <message>
        <source>X Axis Stop Pulse</source>
        <translation>X轴停止脉冲</translation>
    </message>
    <message>
        <source>Y Axis Stop Pulse</source>
        <translation>Y轴停止脉冲</translation>
    </message>
    <message>
        <source>B2 Axis Stop Pulse</source>
        <translation>B2轴停止脉冲</translation>
    </message>
    <message>
        <source>B1 Axis Stop Pulse</source>
        <translation>B1轴停止脉冲</translation>
    </message>
    <message>
        <source>Encoder Fifo Number</source>
        <translation>编码器Fifo数量</translation>
    </message>
    <message>
        <source>DO State</source>
        <translation>DO状态</translation>
    </message>
    <message>
        <source>Fifo Last Run Cmd</source>
        <translation>Fifo最后执行指令</translation>
    </message>
    <message>
        <source>Raycus Laser Warning State</source>
        <translation>Raycus激光器报警状态</translation>
    </message>
    <message>
        <source>Fifo Stop Space</source>
        <translation>Fifo停止空间</translation>
    </message>
    <message>
        <source>X Axis Current Speed</source>
        <translation>X轴当前速度</translation>
    </message>
    <message>
        <source>Y Axis Current Speed</source>
        <translation>Y轴当前速度</translation>
    </message>
    <message>
        <source>B2 Axis Current Speed</source>
        <translation>B2轴当前速度</translation>
    </message>
    <message>
        <source>B1 Axis Current Speed</source>
        <translation>B1轴当前速度</translation>
    </message>
    <message>
        <source>Flycut Fifo Space</source>
        <translation>飞切Fifo剩余空间</translation>
    </message>
    <message>
        <source>Flycut Enabled</source>
        <translation>飞切已启用</translation>
    </message>
    <message>
        <source>Flycut Fifo Capacity</source>
        <translation>飞切Fifo容量</translation>
    </message>
    <message>
        <source>Joystick Address High 4</source>
        <translation>手柄地址高4位</translation>
    </message>
    <message>
        <source>Joystick Address Mid 4</source>
        <translation>手柄地址中4位</translation>
    </message>
    <message>
        <source>Joystick Address Low 4</source>
        <translation>手柄地址低4位</translation>
    </message>
    <message>
        <source>Joystick Real Time Key</source>
        <translation>手柄实时按键</translation>
    </message>
    <message>
        <source>Joystick Match Key</source>
        <translation>手柄配对按键</translation>
    </message>
    <message>
        <source>USB Address High 4</source>
        <translation>USB地址高4位</translation>
    </message>
    <message>
        <source>USB Address Low 4</source>
        <translation>USB地址低4位</translation>
    </message>
    <message>
        <source>Current Contour Index</source>
        <translation>当前轮廓序号</translation>
    </message>
    <message>
        <source>Current Item Index</source>
        <translation>当前条目序号</translation>
    </message>
    <message>
        <source>Fifo Command Flag</source>
        <translation>Fifo指令标志</translation>
    </message>
    <message>
        <source>DO Output Control</source>
        <translation>DO输出控制</translation>
    </message>
    <message>
        <source>DA1 Value</source>
        <translation>DA1值</translation>
    </message>
    <message>
        <source>DA2 Value</source>
        <translation>DA2值</translation>
    </message>
    <message>
        <source>Z Signal Go Origin Para</source>
        <translation>Z信号回原点参数</translation>
    </message>
    <message>
        <source>Dual Driver Para</source>
        <translation>双驱参数</translation>
    </message>
    <message>
        <source>Dual Driver Tolerance</source>
        <translation>双驱允许偏差</translation>
    </message>
    <message>
        <source>Dual Driver Tolerance Time</source>
        <translation>双驱偏差时间</translation>
    </message>
    <message>
        <source>Enable Flag 1 Para</source>
        <translation>使能标志1参数</translation>
    </message>
    <message>
        <source>Enable Flag 2 Para</source>
        <translation>使能标志2参数</translation>
    </message>
    <message>
        <source>Axis Limit Type Para</source>
        <translation>轴限位类型参数</translation>
    </message>
    <message>
        <source>X Axis Positive Soft Limit</source>
        <translation>X轴正软限位</translation>
    </message>
    <message>
        <source>X Axis Negative Soft Limit</source>
        <translation>X轴负软限位</translation>
    </message>
    <message>
        <source>Y Axis Positive Soft Limit</source>
        <translation>Y轴正软限位</translation>
    </message>
    <message>
        <source>Y Axis Negative Soft Limit</source>
        <translation>Y轴负软限位</translation>
    </message>
    <message>
        <source>B2 Axis Positive Soft Limit</source>
        <translation>B2轴正软限位</translation>
    </message>
    <message>
        <source>B2 Axis Negative Soft Limit</source>
        <translation>B2轴负软限位</translation>
    </message>
    <message>
        <source>B1 Axis Positive Soft Limit</source>
        <translation>B1轴正软限位</translation>
    </message>
    <message>
        <source>B1 Axis Negative Soft Limit</source>
        <translation>B1轴负软限位</translation>
    </message>
    <message>
        <source>Servo Enabled Output</source>
        <translation>伺服使能输出</translation>
    </message>
    <message>
        <source>Emergency Stop DI Port</source>
        <translation>急停DI端口</translation>
    </message>
    <message>
        <source>Soft Emergency Stop Flag</source>
        <translation>软急停标志</translation>
    </message>
    <message>
        <source>Safe Stop Dcceleration</source>
        <translation>安全停止减速度</translation>
    </message>
    <message>
        <source>Safe Stop Jerk</source>
        <translation>安全停止加加速度</translation>
    </message>
    <message>
        <source>Axis Config Para</source>
        <translation>轴配置参数</translation>
    </message>
    <message>
        <source>Safe Stop Factor</source>
        <translation>安全停止系数</translation>
    </message>
    <message>
        <source>Network Timeout</source>
        <translation>网络超时</translation>
    </message>
    <message>
        <source>Network IP Address</source>
        <translation>网络IP地址</translation>
    </message>
    <message>
        <source>Network Subnet Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Network Default Gateway</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>Serial Port Baud Rate</source>
        <translation>串口波特率</translation>
    </message>
    <message>
        <source>Laser Type</source>
        <translation>激光器类型</translation>
    </message>
    <message>
        <source>DA1 Adjust Value</source>
        <translation>DA1校正值</translation>
    </message>
    <message>
        <source>DA2 Adjust Value</source>
        <translation>DA2校正值</translation>
    </message>
    <message>
        <source>PWM Output Enabled</source>
        <translation>PWM输出已启用</translation>
    </message>
    <message>
        <source>Flycut Encoder Check Tolerance</source>
        <translation>飞切编码器检测公差</translation>
    </message>
    <message>
        <source>AD Adjust Value</source>
        <translation>AD校正值</translation>
    </message>
    <message>
        <source>PRXAtlas Hardware Version</source>
        <translation>PRXAtlas硬件版本</translation>
    </message>
    <message>
        <source>Joystick Match Address High 4</source>
        <translation>手柄配对地址高4位</translation>
    </message>
    <message>
        <source>Joystick Match Address Mid 4</source>
        <translation>手柄配对地址中4位</translation>
    </message>
    <message>
        <source>Joystick Match Address Low 4</source>
        <translation>手柄配对地址低4位</translation>
    </message>
    <message>
        <source>HVT Serial Port Baud Rate</source>
        <translation>调高器串口波特率</translation>
    </message>
    <message>
        <source>Output In/Out Control Flag</source>
        <translation>输出内外控标志</translation>
    </message>
    <message>
        <source>USB Match Address High 4</source>
        <translation>USB配对地址高4位</translation>
    </message>
    <message>
        <source>USB Match Address Low 4</source>
        <translation>USB配对地址低4位</translation>
    </message>
    <message>
        <source>X Axis PC Send Pulse</source>
        <translation>X轴电脑发送脉冲</translation>
    </message>
    <message>
        <source>Y Axis PC Send Pulse</source>
        <translation>Y轴电脑发送脉冲</translation>
    </message>
    <message>
        <source>B2 Axis PC Send Pulse</source>
        <translation>B2轴电脑发送脉冲</translation>
    </message>
    <message>
        <source>B1 Axis PC Send Pulse</source>
        <translation>B1轴电脑发送脉冲</translation>
    </message>
    <message>
        <source>Fifo Alarm Number</source>
        <translation>Fifo报警数</translation>
    </message>
    <message>
        <source>DO Mask</source>
        <translation>DO掩码</translation>
    </message>
    <message>
        <source>X Axis Pulse Offset</source>
        <translation>X轴脉冲偏移</translation>
    </message>
    <message>
        <source>Y Axis Pulse Offset</source>
        <translation>Y轴脉冲偏移</translation>
    </message>
    <message>
        <source>B2 Axis Pulse Offset</source>
        <translation>B2轴脉冲偏移</translation>
    </message>
    <message>
        <source>B1 Axis Pulse Offset</source>
        <translation>B1轴脉冲偏移</translation>
    </message>
    <message>
        <source>DA Internal Control Flag</source>
        <translation>DA内控标志</translation>
    </message>
    <message>
        <source>DA Internal Voltage Range</source>
        <translation>DA内部电压范围</translation>
    </message>
    <message>
        <source>RS485 Baud Rate</source>
        <translation>RS485波特率</translation>
    </message>
    <message>
        <source>Multi Config Para</source>
        <translation>多配置参数</translation>
    </message>
    <message>
        <source>Hardware Update Para</source>
        <translation>硬件更新参数</translation>
    </message>
    <message>
        <source>PWM Enabled Fifo Control Flag</source>
        <translation>PWM启用Fifo控制标志</translation>
    </message>
    <message>
        <source>Fifo Protocol Version Flag</source>
        <translation>Fifo协议版本标志</translation>
    </message>
    <message>
        <source>DI1 Filter Time</source>
        <translation>DI1滤波时间</translation>
    </message>
    <message>
        <source>DI2 Filter Time</source>
        <translation>DI2滤波时间</translation>
    </message>
    <message>
        <source>DI3 Filter Time</source>
        <translation>DI3滤波时间</translation>
    </message>
    <message>
        <source>DI4 Filter Time</source>
        <translation>DI4滤波时间</translation>
    </message>
    <message>
        <source>DI5 Filter Time</source>
        <translation>DI5滤波时间</translation>
    </message>
    <message>
        <source>DI6 Filter Time</source>
        <translation>DI6滤波时间</translation>
    </message>
    <message>
        <source>DI7 Filter Time</source>
        <translation>DI7滤波时间</translation>
    </message>
    <message>
        <source>DI8 Filter Time</source>
        <translation>DI8滤波时间</translation>
    </message>
    <message>
        <source>DI9 Filter Time</source>
        <translation>DI9滤波时间</translation>
    </message>
    <message>
        <source>DI10 Filter Time</source>
        <translation>DI10滤波时间</translation>
    </message>
    <message>
        <source>DI11 Filter Time</source>
        <translation>DI11滤波时间</translation>
    </message>
    <message>
        <source>DI12 Filter Time</source>
        <translation>DI12滤波时间</translation>
    </message>
    <message>
        <source>DI13 Filter Time</source>
        <translation>DI13滤波时间</translation>
    </message>
    <message>
        <source>DI14 Filter Time</source>
        <translation>DI14滤波时间</translation>
    </message>
    <message>
        <source>DI15 Filter Time</source>
        <translation>DI15滤波时间</translation>
    </message>
    <message>
        <source>DI16 Filter Time</source>
        <translation>DI16滤波时间</translation>
    </message>
    <message>
        <source>Enable Axis 4 Times Frequency</source>
        <translation>启用轴4倍频</translation>
    </message>
    <message>
        <source>Axis In/Out Control Flag</source>
        <translation>轴内外控标志</translation>
    </message>
    <message>
        <source>Edge Seek Flag</source>
        <translation>寻边标志</translation>
    </message>
    <message>
        <source>X Axis Edge Seek Position</source>
        <translation>X轴寻边位置</translation>
    </message>
    <message>
        <source>Y Axis Edge Seek Position</source>
        <translation>Y轴寻边位置</translation>
    </message>
    <message>
        <source>B2 Axis Edge Seek Position</source>
        <translation>B2轴寻边位置</translation>
    </message>
    <message>
        <source>B1 Axis Edge Seek Position</source>
        <translation>B1轴寻边位置</translation>
    </message>
    <message>
        <source>DA3 Value</source>
        <translation>DA3值</translation>
    </message>
    <message>
        <source>Tube Curve Flag</source>
        <translation>管材曲线标志</translation>
    </message>
    <message>
        <source>DA3 Adjust Value</source>
        <translation>DA3校正值</translation>
    </message>
    <message>
        <source>X Axis Z Encoder</source>
        <translation>X轴Z编码器</translation>
    </message>
    <message>
        <source>Y Axis Z Encoder</source>
        <translation>Y轴Z编码器</translation>
    </message>
    <message>
        <source>Z Axis Z Encoder</source>
        <translation>Z轴Z编码器</translation>
    </message>
    <message>
        <source>W Axis Z Encoder</source>
        <translation>W轴Z编码器</translation>
    </message>
    <message>
        <source>Edge Seek Data Num</source>
        <translation>寻边数据数</translation>
    </message>
    <message>
        <source>A Axis Positive Limit Mapping DI Port</source>
        <translation>A轴正限位映射DI端口</translation>
    </message>
    <message>
        <source>A Axis Negative Limit Mapping DI Port</source>
        <translation>A轴负限位映射DI端口</translation>
    </message>
    <message>
        <source>Z Axis Positive Limit Mapping DI Port</source>
        <translation>Z轴正限位映射DI端口</translation>
    </message>
    <message>
        <source>Z Axis Negative Limit Mapping DI Port</source>
        <translation>Z轴负限位映射DI端口</translation>
    </message>
    <message>
        <source>Z Axis Origin Mapping DI Port</source>
        <translation>Z轴原点映射DI端口</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Tube Curve Output</source>
        <translation>管材曲线输出</translation>
    </message>
    <message>
        <source>FPGA Config</source>
        <translation>FPGA配置</translation>
    </message>
    <message>
        <source>Weld Seam Seek Result</source>
        <translation>寻焊缝结果</translation>
    </message>
    <message>
        <source>Axis Pulse Position</source>
        <translation>轴脉冲位置</translation>
    </message>
    <message>
        <source>Axis Encoder Position</source>
        <translation>轴编码器位置</translation>
    </message>
    <message>
        <source>Axis Current Speed</source>
        <translation>轴当前速度</translation>
    </message>
    <message>
        <source>Follow Time</source>
        <translation>随动时间</translation>
    </message>
    <message>
        <source>Button State</source>
        <translation>按键状态</translation>
    </message>
    <message>
        <source>Follow Error</source>
        <translation>随动误差</translation>
    </message>
    <message>
        <source>Follow Lib Version</source>
        <translation>随动库版本</translation>
    </message>
    <message>
        <source>Servo Position</source>
        <translation>伺服位置</translation>
    </message>
    <message>
        <source>Real Time Speed</source>
        <translation>实时速度</translation>
    </message>
    <message>
        <source>Command Position</source>
        <translation>指令位置</translation>
    </message>
    <message>
        <source>DA Output</source>
        <translation>DA输出</translation>
    </message>
    <message>
        <source>Output Speed</source>
        <translation>输出速度</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Current Soft Negative Limit</source>
        <translation>当前软负限位</translation>
    </message>
    <message>
        <source>Curve Fifo Rest Number</source>
        <translation>曲线Fifo剩余数</translation>
    </message>
    <message>
        <source>Edge Seek Data Number</source>
        <translation>寻边数据数</translation>
    </message>
    <message>
        <source>DXF %1 left out, it cannot be drawn: %2</source>
        <translation>DXF %1 已略去，无法绘制：%2</translation>
    </message>
    <message>
        <source>DXF file refused: %1</source>
        <translation>DXF文件被拒绝：%1</translation>
    </message>
    <message>
        <source>DXF file could not be parsed: %1</source>
        <translation>无法解析DXF文件：%1</translation>
    </message>
    <message>
        <source>DXF drawing refused: the insert of block &quot;%1&quot; nests inserts deeper than %2 levels</source>
        <translation>DXF图纸被拒绝：块“%1”的插入嵌套超过 %2 层</translation>
    </message>
    <message>
        <source>DXF drawing refused: the insert of block &quot;%1&quot; would make more than the %2 edges a part can have</source>
        <translation>DXF图纸被拒绝：块“%1”的插入会超过零件最多 %2 条边</translation>
    </message>
    <message>
        <source>The shape reader gave back a damaged answer.</source>
        <translation>形状读取程序返回了损坏的结果。</translation>
    </message>
    <message>
        <source>DXF file could not be read to its end: %1</source>
        <translation>DXF文件未能读完：%1</translation>
    </message>
    <message>
        <source>DXF file holds nothing to cut: %1</source>
        <translation>DXF文件中没有可切割的内容：%1</translation>
    </message>
    <message>
        <source>DXF file holds a NUL byte on line %1</source>
        <translation>DXF文件第 %1 行含有NUL字节</translation>
    </message>
    <message>
        <source>DXF file has a line too long to read: line %1</source>
        <translation>DXF文件有一行过长无法读取：第 %1 行</translation>
    </message>
    <message>
        <source>DXF file has a group code that is no number: line %1</source>
        <translation>DXF文件的组码不是数字：第 %1 行</translation>
    </message>
    <message>
        <source>DXF file states more items than it holds: line %1</source>
        <translation>DXF文件声明的条目多于实际：第 %1 行</translation>
    </message>
    <message>
        <source>DXF file has a bulge before any vertex: line %1</source>
        <translation>DXF文件在顶点之前出现凸度：第 %1 行</translation>
    </message>
    <message>
        <source>it does not end with its terminate section</source>
        <translation>它未以结束段结尾</translation>
    </message>
    <message>
        <source>its terminate record cannot be read</source>
        <translation>无法读取其结束记录</translation>
    </message>
    <message>
        <source>its terminate record states %1 records of section %2, the file holds %3</source>
        <translation>其结束记录声明段 %2 有 %1 条记录，文件中有 %3 条</translation>
    </message>
    <message>
        <source>Can&apos;t read the IGES file %1: %2</source>
        <translation>无法读取IGES文件 %1：%2</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>The IGES file %1 is incomplete: %2.</source>
        <translation>IGES文件 %1 不完整：%2。</translation>
    </message>
    <message>
        <source>The IGES file %1 holds no visible shape.</source>
        <translation>IGES文件 %1 中没有可见形状。</translation>
    </message>
    <message>
        <source>the model is %1 mm across, and no machine holds a tube wider than %2 mm.</source>
        <translation>模型宽 %1 mm，而机床不能夹持宽于 %2 mm 的管材。</translation>
    </message>
    <message>
        <source>Fail to save the IGES file %1</source>
        <translation>保存IGES文件 %1 失败</translation>
    </message>
    <message>
        <source>The IGES file %1 was refused: %2</source>
        <translation>IGES文件 %1 被拒绝：%2</translation>
    </message>
    <message>
        <source>can&apos;t find the block for insert</source>
        <translation>找不到插入所用的块</translation>
    </message>
    <message>
        <source>scale factor can&apos;t be 0</source>
        <translation>缩放系数不能为0</translation>
    </message>
    <message>
        <source>block &quot;%1&quot; inserts itself, the insert is left out</source>
        <translation>块“%1”插入自身，已略去该插入</translation>
    </message>
    <message>
        <source>Plan failed, machine run stopped: %1</source>
        <translation>规划失败，机床运行已停止：%1</translation>
    </message>
    <message>
        <source>Web_Server_Mode &quot;%1&quot; is none of none, json and text; no remote command server is started</source>
        <translation>Web_Server_Mode“%1”不是 none、json 或 text；未启动远程命令服务器</translation>
    </message>
    <message>
        <source>%1 machine console lines were dropped while the console was busy.</source>
        <translation>控制台繁忙时丢弃了 %1 行机床消息。</translation>
    </message>
    <message>
        <source>Relative Move</source>
        <translation>相对移动</translation>
    </message>
    <message>
        <source>Axis Relative Move</source>
        <translation>轴相对移动</translation>
    </message>
    <message>
        <source>Absolute Move</source>
        <translation>绝对移动</translation>
    </message>
    <message>
        <source>Axis Absolute Move</source>
        <translation>轴绝对移动</translation>
    </message>
    <message>
        <source>Go Origin</source>
        <translation>回原点</translation>
    </message>
    <message>
        <source>Axis Go Origin</source>
        <translation>轴回原点</translation>
    </message>
    <message>
        <source>Wait Move Done</source>
        <translation>等待移动完成</translation>
    </message>
    <message>
        <source>Axis Wait Move Done</source>
        <translation>等待轴移动完成</translation>
    </message>
    <message>
        <source>Return Center</source>
        <translation>回中心</translation>
    </message>
    <message>
        <source>Return Mark Pt</source>
        <translation>回标记点</translation>
    </message>
    <message>
        <source>Change Axis</source>
        <translation>切换轴</translation>
    </message>
    <message>
        <source>Change Enable Axis</source>
        <translation>切换使能轴</translation>
    </message>
    <message>
        <source>Open DO</source>
        <translation>打开DO</translation>
    </message>
    <message>
        <source>Close DO</source>
        <translation>关闭DO</translation>
    </message>
    <message>
        <source>Wait DI On</source>
        <translation>等待DI有效</translation>
    </message>
    <message>
        <source>Open DA</source>
        <translation>打开DA</translation>
    </message>
    <message>
        <source>Close DA</source>
        <translation>关闭DA</translation>
    </message>
    <message>
        <source>Open Gas</source>
        <translation>开气</translation>
    </message>
    <message>
        <source>Close Gas</source>
        <translation>关气</translation>
    </message>
    <message>
        <source>Follow to</source>
        <translation>随动到</translation>
    </message>
    <message>
        <source>ZF Follow to</source>
        <translation>ZF随动到</translation>
    </message>
    <message>
        <source>Wait Follow Done</source>
        <translation>等待随动完成</translation>
    </message>
    <message>
        <source>Wait ZF Follow Done</source>
        <translation>等待ZF随动完成</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>ZF Move Up</source>
        <translation>ZF上移</translation>
    </message>
    <message>
        <source>ZF Absolute Move</source>
        <translation>ZF绝对移动</translation>
    </message>
    <message>
        <source>Wait ZF Move Done</source>
        <translation>等待ZF移动完成</translation>
    </message>
    <message>
        <source>Open Laser Gate</source>
        <translation>打开激光闸门</translation>
    </message>
    <message>
        <source>Close Laser Gate</source>
        <translation>关闭激光闸门</translation>
    </message>
    <message>
        <source>Set Peak Power</source>
        <translation>设置峰值功率</translation>
    </message>
    <message>
        <source>Set Laser On</source>
        <translation>开激光</translation>
    </message>
    <message>
        <source>Set Laser Off</source>
        <translation>关激光</translation>
    </message>
    <message>
        <source>Clamp On</source>
        <translation>夹紧</translation>
    </message>
    <message>
        <source>Chuck Clamp On</source>
        <translation>卡盘夹紧</translation>
    </message>
    <message>
        <source>Wait Clamp Done</source>
        <translation>等待夹紧完成</translation>
    </message>
    <message>
        <source>Wait Chuck Clamp Done</source>
        <translation>等待卡盘夹紧完成</translation>
    </message>
    <message>
        <source>Loose Off</source>
        <translation>松开</translation>
    </message>
    <message>
        <source>Chuck Loose Off</source>
        <translation>卡盘松开</translation>
    </message>
    <message>
        <source>Wait Loose Done</source>
        <translation>等待松开完成</translation>
    </message>
    <message>
        <source>Wait Chuck Loose Done</source>
        <translation>等待卡盘松开完成</translation>
    </message>
    <message>
        <source>Lift Up</source>
        <translation>抬起</translation>
    </message>
    <message>
        <source>Holder Lift Up</source>
        <translation>托料架抬起</translation>
    </message>
    <message>
        <source>Wait Up Done</source>
        <translation>等待抬起完成</translation>
    </message>
    <message>
        <source>Wait Holder Lift Up Done</source>
        <translation>等待托料架抬起完成</translation>
    </message>
    <message>
        <source>Lay Down</source>
        <translation>放下</translation>
    </message>
    <message>
        <source>Holder Lay Down</source>
        <translation>托料架放下</translation>
    </message>
    <message>
        <source>Wait Down Done</source>
        <translation>等待放下完成</translation>
    </message>
    <message>
        <source>Wait Holder Lay Down Done</source>
        <translation>等待托料架放下完成</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Start Loop</source>
        <translation>开始循环</translation>
    </message>
    <message>
        <source>Resume Process</source>
        <translation>恢复加工</translation>
    </message>
    <message>
        <source>Enable %1 Axis</source>
        <translation>使能%1轴</translation>
    </message>
    <message>
        <source>Wait Enable %1 Axis Done</source>
        <translation>等待%1轴使能完成</translation>
    </message>
    <message>
        <source>%1 Axis Go Origin</source>
        <translation>%1轴回原点</translation>
    </message>
    <message>
        <source>Wait %1 Axis Go Origin Done</source>
        <translation>等待%1轴回原点完成</translation>
    </message>
    <message>
        <source>Resume Fifo(%1)</source>
        <translation>恢复Fifo(%1)</translation>
    </message>
    <message>
        <source>Afer Main Chuck Loose, Y1 Axis Move To Feed Tube Offset Position %1</source>
        <translation>主卡盘松开后，Y1轴移到送料偏移位置 %1</translation>
    </message>
    <message>
        <source>Wait Y1 Axis Move Done</source>
        <translation>等待Y1轴移动完成</translation>
    </message>
    <message>
        <source>Return to Rotate Center B </source>
        <translation>B回旋转中心 </translation>
    </message>
    <message>
        <source>Return to Rotate Center B Done</source>
        <translation>B回旋转中心完成</translation>
    </message>
    <message>
        <source>Return to Axis B Position Before Feed Tube </source>
        <translation>送料前B轴回位 </translation>
    </message>
    <message>
        <source>Return to Axis B Position Before Feed Tube Done</source>
        <translation>送料前B轴回位完成</translation>
    </message>
    <message>
        <source>Wait Main Chuck Loose Done</source>
        <translation>等待主卡盘松开完成</translation>
    </message>
    <message>
        <source>VM</source>
        <translation>虚拟机</translation>
    </message>
    <message>
        <source>Axis Motion</source>
        <translation>轴运动</translation>
    </message>
    <message>
        <source>Z-Follower</source>
        <translation>Z随动</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自动调焦</translation>
    </message>
    <message>
        <source>Extend Card</source>
        <translation>扩展卡</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>气体</translation>
    </message>
    <message>
        <source>DI</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>DO</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>DA</translation>
    </message>
    <message>
        <source>Chuck</source>
        <translation>卡盘</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>托料架</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>逻辑</translation>
    </message>
    <message>
        <source>Auxiliary Function</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Action Command Process Failed, RtVal Is %1</source>
        <translation>动作指令执行失败，返回值为 %1</translation>
    </message>
    <message>
        <source>Interp PLC Command Process Timeout</source>
        <translation>插补PLC指令执行超时</translation>
    </message>
    <message>
        <source>Interp PLC Command Process Failed, RtVal Is %1</source>
        <translation>插补PLC指令执行失败，返回值为 %1</translation>
    </message>
    <message>
        <source>Standard Cut</source>
        <translation>标准切割</translation>
    </message>
    <message>
        <source>Pierce</source>
        <translation>穿孔</translation>
    </message>
    <message>
        <source>Standard Close</source>
        <translation>标准关闭</translation>
    </message>
    <message>
        <source>Find Follow Position</source>
        <translation>寻找随动位置</translation>
    </message>
    <message>
        <source>Find Adjust Z Position</source>
        <translation>寻找调整Z位置</translation>
    </message>
    <message>
        <source>Z Move To Safe Position</source>
        <translation>Z移到安全位置</translation>
    </message>
    <message>
        <source>Resume Interp</source>
        <translation>恢复插补</translation>
    </message>
    <message>
        <source>Edge Cut</source>
        <translation>边缘切割</translation>
    </message>
    <message>
        <source>Standard End</source>
        <translation>标准结束</translation>
    </message>
    <message>
        <source>Feed Init</source>
        <translation>送料初始化</translation>
    </message>
    <message>
        <source>Feed Tube</source>
        <translation>送料</translation>
    </message>
    <message>
        <source>Tube Cut Forward</source>
        <translation>管材切割前进</translation>
    </message>
    <message>
        <source>Tail Axis Change</source>
        <translation>尾料轴切换</translation>
    </message>
    <message>
        <source>Normal Axis Change</source>
        <translation>常规轴切换</translation>
    </message>
    <message>
        <source>Tube Flip Action Start</source>
        <translation>翻管动作开始</translation>
    </message>
    <message>
        <source>Tube Flip Action End</source>
        <translation>翻管动作结束</translation>
    </message>
    <message>
        <source>Input value is not between (%1 - %2)</source>
        <translation>输入值不在 (%1 - %2) 之间</translation>
    </message>
    <message>
        <source>Square Tube Chamfer Set: %1</source>
        <translation>方管倒角设置：%1</translation>
    </message>
    <message>
        <source>After ZF Move To Safe Position Output</source>
        <translation>ZF移到安全位置后输出</translation>
    </message>
    <message>
        <source>Dust Extraction DO</source>
        <translation>除尘DO</translation>
    </message>
    <message>
        <source>Holder Main Valve</source>
        <translation>托料架总阀</translation>
    </message>
    <message>
        <source>%1 Axis Change Low Bit</source>
        <translation>%1轴切换低位</translation>
    </message>
    <message>
        <source>%1 Axis Change High Bit</source>
        <translation>%1轴切换高位</translation>
    </message>
    <message>
        <source>Tube Offloader %1</source>
        <translation>下料架 %1</translation>
    </message>
    <message>
        <source>Holder %1 Lay Down</source>
        <translation>托料架 %1 放下</translation>
    </message>
    <message>
        <source>Holder %1 Lay Down Done</source>
        <translation>托料架 %1 放下到位</translation>
    </message>
    <message>
        <source>Holder %1 Lift Up</source>
        <translation>托料架 %1 抬起</translation>
    </message>
    <message>
        <source>Holder %1 Lift Up Done</source>
        <translation>托料架 %1 抬起到位</translation>
    </message>
    <message>
        <source>%1 Clamp</source>
        <translation>%1夹紧</translation>
    </message>
    <message>
        <source>%1 Clamp Done</source>
        <translation>%1夹紧到位</translation>
    </message>
    <message>
        <source>%1 Loose</source>
        <translation>%1松开</translation>
    </message>
    <message>
        <source>%1 Loose Done</source>
        <translation>%1松开到位</translation>
    </message>
    <message>
        <source>%1 Axis Enable Check</source>
        <translation>%1轴使能检测</translation>
    </message>
    <message>
        <source>Allow Holder Auto Lift Up</source>
        <translation>允许托料架自动抬起</translation>
    </message>
    <message>
        <source>ZF Curve Output</source>
        <translation>ZF曲线输出</translation>
    </message>
    <message>
        <source>Follow Done Control</source>
        <translation>随动完成控制</translation>
    </message>
    <message>
        <source>ZF Edge Seek Jog Output</source>
        <translation>ZF寻边点动输出</translation>
    </message>
    <message>
        <source>ZF Edge Seek Input</source>
        <translation>ZF寻边输入</translation>
    </message>
    <message>
        <source>After Switch Normal Mode Done</source>
        <translation>切换常规模式完成后</translation>
    </message>
    <message>
        <source>After Switch Tail Mode Done</source>
        <translation>切换尾料模式完成后</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder %1</source>
        <translation>压管气缸 %1</translation>
    </message>
    <message>
        <source>Clear Dust</source>
        <translation>清灰</translation>
    </message>
    <message>
        <source>Load Tube Output %1</source>
        <translation>上料输出 %1</translation>
    </message>
    <message>
        <source>After Load Tube Done Output</source>
        <translation>上料完成后输出</translation>
    </message>
    <message>
        <source>Load Tube Sensor %1</source>
        <translation>上料传感器 %1</translation>
    </message>
    <message>
        <source>Block Tube Sensor</source>
        <translation>挡料传感器</translation>
    </message>
    <message>
        <source>Cut Tube Head Check</source>
        <translation>切管头检测</translation>
    </message>
    <message>
        <source>Feed Tube Stop Sensor</source>
        <translation>送料停止传感器</translation>
    </message>
    <message>
        <source>A Axis Pos Limit Mapping</source>
        <translation>A轴正限位映射</translation>
    </message>
    <message>
        <source>A Axis Neg Limit Mapping</source>
        <translation>A轴负限位映射</translation>
    </message>
    <message>
        <source>Z Axis Pos Limit Mapping</source>
        <translation>Z轴正限位映射</translation>
    </message>
    <message>
        <source>Z Axis Neg Limit Mapping</source>
        <translation>Z轴负限位映射</translation>
    </message>
    <message>
        <source>Z Axis Origin Mapping</source>
        <translation>Z轴原点映射</translation>
    </message>
    <message>
        <source>ini files (*.ini)</source>
        <translation>ini文件 (*.ini)</translation>
    </message>
    <message>
        <source>Save current changed parameters?</source>
        <translation>保存当前修改的参数？</translation>
    </message>
    <message>
        <source>The current parameters will be overwritten, continue?</source>
        <translation>当前参数将被覆盖，是否继续？</translation>
    </message>
    <message>
        <source>X: %1 
Y: %2</source>
        <translation>X：%1 
Y：%2</translation>
    </message>
    <message>
        <source>Do you want to delete the select row?</source>
        <translation>要删除选中的行吗？</translation>
    </message>
    <message>
        <source>Do you want to clear the table?</source>
        <translation>要清空表格吗？</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>DXF entities not imported: %1 (%2)</source>
        <translation>未导入的DXF图元：%1（%2）</translation>
    </message>
    <message>
        <source>DXF entities not imported: %1 (off the drawing&apos;s plane: %2)</source>
        <translation>未导入的DXF图元：%1（不在图纸平面内：%2）</translation>
    </message>
    <message>
        <source>DXF entities not imported: %1 (%2; off the drawing&apos;s plane: %3)</source>
        <translation>未导入的DXF图元：%1（%2；不在图纸平面内：%3）</translation>
    </message>
    <message>
        <source>The shape in the IGES file %1 could not be read.</source>
        <translation>无法读取IGES文件 %1 中的形状。</translation>
    </message>
    <message>
        <source>The IGES file %1 holds no solid or surface.</source>
        <translation>IGES文件 %1 中没有实体或曲面。</translation>
    </message>
    <message>
        <source>The part in the IGES file %1 is not a tube.</source>
        <translation>IGES文件 %1 中的零件不是管材。</translation>
    </message>
    <message>
        <source>The part in the IGES file %1 has no wall thickness: it is a bare surface, not a tube.</source>
        <translation>IGES文件 %1 中的零件没有壁厚：它只是一个曲面，不是管材。</translation>
    </message>
    <message>
        <source>No contour can be made of the drawing %1.</source>
        <translation>无法由图纸 %1 生成轮廓。</translation>
    </message>
    <message>
        <source>DXF drawing refused: the insert of block &quot;%1&quot; would place more than the %2 entities a part can have</source>
        <translation>DXF图纸被拒绝：块“%1”的插入会放置超过零件最多 %2 个图元</translation>
    </message>
    <message>
        <source>Kerf offset failed: the offset pieces do not meet near (%1, %2, %3)</source>
        <translation>割缝补偿失败：补偿段在 (%1, %2, %3) 附近未相接</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>pulse/mm</source>
        <translation>pulse/mm</translation>
    </message>
    <message>
        <source>us</source>
        <translation>us</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>°/s2</source>
        <translation>°/s2</translation>
    </message>
    <message>
        <source>mm/s3</source>
        <translation>mm/s3</translation>
    </message>
    <message>
        <source>°/s3</source>
        <translation>°/s3</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>g/cm3</source>
        <translation>g/cm3</translation>
    </message>
    <message>
        <source>Bit/mm</source>
        <translation>Bit/mm</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>mm(°)</source>
        <translation>mm(°)</translation>
    </message>
    <message>
        <source>mm/s(°/s)</source>
        <translation>mm/s(°/s)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
</context>
<context>
    <name>RecoveryManager</name>
    <message>
        <source>The backup folder %1 bears the highest number there is, this run can not be recovered</source>
        <translation>备份文件夹 %1 已是最大编号，本次运行无法恢复</translation>
    </message>
    <message>
        <source>The backup folder %1 could not be created, this run can not be recovered</source>
        <translation>无法创建备份文件夹 %1，本次运行无法恢复</translation>
    </message>
    <message>
        <source>The old backup folder %1 could not be removed</source>
        <translation>无法删除旧备份文件夹 %1</translation>
    </message>
    <message>
        <source>The backup copy of the document could not be written: %1</source>
        <translation>无法写入文档的备份：%1</translation>
    </message>
    <message>
        <source>The backup file %1 could not be written</source>
        <translation>无法写入备份文件 %1</translation>
    </message>
    <message>
        <source>The backup state file %1 could not be written</source>
        <translation>无法写入备份状态文件 %1</translation>
    </message>
    <message>
        <source>The recent file is not exist, can not recovery</source>
        <translation>最近的文件不存在，无法恢复</translation>
    </message>
    <message>
        <source>The recent file &quot;%1&quot; is not in the backup folder, can not recovery</source>
        <translation>最近的文件“%1”不在备份文件夹中，无法恢复</translation>
    </message>
    <message>
        <source>The recent file %1 could not be opened: %2</source>
        <translation>无法打开最近的文件 %1：%2</translation>
    </message>
    <message>
        <source>The lock file %1 of an ended run could not be removed</source>
        <translation>无法删除已结束运行的锁文件 %1</translation>
    </message>
    <message>
        <source>No state file of the backup folder %1 is whole, the process can not be recovered</source>
        <translation>备份文件夹 %1 中没有完整的状态文件，无法恢复加工</translation>
    </message>
</context>
<context>
    <name>RemoteCommandGate</name>
    <message>
        <source>%1: command %2 refused while a dialog is open</source>
        <translation>%1：对话框打开时拒绝命令 %2</translation>
    </message>
</context>
<context>
    <name>RemoteProjectPath</name>
    <message>
        <source>JSON command server: %1 refused, &quot;%2&quot; is no file of the project folder %3</source>
        <translation>JSON命令服务器：%1 被拒绝，“%2”不是项目文件夹 %3 中的文件</translation>
    </message>
</context>
<context>
    <name>RemoteValues</name>
    <message>
        <source>JSON command server: %1 refused, &quot;%2&quot; %3 is outside the range of %4</source>
        <translation>JSON命令服务器：%1 被拒绝，“%2” %3 超出 %4 的范围</translation>
    </message>
    <message>
        <source>JSON command server: %1 refused, &quot;%2&quot; has no range</source>
        <translation>JSON命令服务器：%1 被拒绝，“%2”没有范围</translation>
    </message>
    <message>
        <source>JSON command server: %1 refused, &quot;%2&quot; %3 is outside %4 to %5</source>
        <translation>JSON命令服务器：%1 被拒绝，“%2” %3 超出 %4 至 %5 的范围</translation>
    </message>
</context>
<context>
    <name>SeekTubeHeadDlg</name>
    <message>
        <source>Please confirm the laser header is on top of the tube</source>
        <translation>请确认激光头位于管材上方</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>清除数据</translation>
    </message>
    <message>
        <source>Start Seek</source>
        <translation>开始寻找</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No Valid Data</source>
        <translation>无有效数据</translation>
    </message>
    <message>
        <source>Tube Head: %1</source>
        <translation>管头：%1</translation>
    </message>
</context>
<context>
    <name>SeekWeldSeamDlg</name>
    <message>
        <source>Start Seek Seam</source>
        <translation>开始寻焊缝</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ServerHelper</name>
    <message>
        <source>Remote command server</source>
        <translation>远程命令服务器</translation>
    </message>
    <message>
        <source>The remote command server cannot listen on %1: %2; it tries again</source>
        <translation>远程命令服务器无法在 %1 监听：%2；将重试</translation>
    </message>
    <message>
        <source>The remote command server listens on %1</source>
        <translation>远程命令服务器正在 %1 监听</translation>
    </message>
    <message>
        <source>no peer authentication</source>
        <translation>无对端认证</translation>
    </message>
</context>
<context>
    <name>TQModbusServer</name>
    <message>
        <source>Modbus TCP server: %1 clients are connected; %2 is closed</source>
        <translation>Modbus TCP服务器：已连接 %1 个客户端；%2 已关闭</translation>
    </message>
    <message>
        <source>frame length %1 is outside %2 to %3</source>
        <translation>帧长 %1 不在 %2 到 %3 之间</translation>
    </message>
    <message>
        <source>Modbus TCP server: client %1 closed: %2</source>
        <translation>Modbus TCP服务器：客户端 %1 已关闭：%2</translation>
    </message>
    <message>
        <source>a frame was incomplete for %1 s</source>
        <translation>一帧在 %1 s 内不完整</translation>
    </message>
    <message>
        <source>Modbus TCP server: a command was refused while a dialog is open</source>
        <translation>Modbus TCP服务器：对话框打开时拒绝了一条命令</translation>
    </message>
</context>
<context>
    <name>TrajectoryErrorDeterminationDlg</name>
    <message>
        <source>Please set trajectory error determination parameters</source>
        <translation>请设置轨迹误差测定参数</translation>
    </message>
    <message>
        <source>Generate Trajectory</source>
        <translation>生成轨迹</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Start Determination</source>
        <translation>开始测定</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The radius of the circle cannot be less than 1mm</source>
        <translation>圆半径不能小于1mm</translation>
    </message>
    <message>
        <source>The chamfer radius cannot be less than 1mm</source>
        <translation>倒角半径不能小于1mm</translation>
    </message>
    <message>
        <source>The width and height of the rectangle must be greater than twice the chamfer radius</source>
        <translation>矩形的宽和高必须大于两倍倒角半径</translation>
    </message>
    <message>
        <source>The radius of the enclosing circle cannot be greater than the radius of the circular tube</source>
        <translation>外接圆半径不能大于圆管半径</translation>
    </message>
</context>
<context>
    <name>VisionCalibDlg</name>
    <message>
        <source>Mark Pt</source>
        <translation>标记点</translation>
    </message>
    <message>
        <source>Camera Pt</source>
        <translation>相机点</translation>
    </message>
    <message>
        <source>Mark Cross</source>
        <translation>标记十字</translation>
    </message>
    <message>
        <source>Get Cur Pos</source>
        <translation>获取当前位置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VorlanMainWindow</name>
    <message>
        <source>Current Pos</source>
        <translation>当前位置</translation>
    </message>
    <message>
        <source>Fifo: 0</source>
        <translation>Fifo: 0</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>DRAW</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>CRAFT</source>
        <translation>工艺</translation>
    </message>
    <message>
        <source>ADV</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>DYNAMICS</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>NEST</source>
        <translation>排样</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>PartList</source>
        <translation>零件列表</translation>
    </message>
    <message>
        <source>PRX</source>
        <translation>PRX</translation>
    </message>
    <message>
        <source>HVT</source>
        <translation>调高器</translation>
    </message>
    <message>
        <source>ECH</source>
        <translation>ECH</translation>
    </message>
    <message>
        <source>Chuck Holder</source>
        <translation>卡盘托料架</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>Ext Card</source>
        <translation>扩展卡</translation>
    </message>
    <message>
        <source>Process Number:  0</source>
        <translation>加工次数：  0</translation>
    </message>
    <message>
        <source>Circular Process Number:  0</source>
        <translation>循环加工次数：  0</translation>
    </message>
    <message>
        <source>X: 9999.999</source>
        <translation>X: 9999.999</translation>
    </message>
    <message>
        <source>Y: 9999.999</source>
        <translation>Y: 9999.999</translation>
    </message>
    <message>
        <source>Y2: 9999.999</source>
        <translation>Y2: 9999.999</translation>
    </message>
    <message>
        <source>B1: 9999.999</source>
        <translation>B1: 9999.999</translation>
    </message>
    <message>
        <source>B2: 9999.999</source>
        <translation>B2: 9999.999</translation>
    </message>
    <message>
        <source>HVT: 999.999</source>
        <translation>HVT: 999.999</translation>
    </message>
    <message>
        <source>ECH: 99.9</source>
        <translation>ECH: 99.9</translation>
    </message>
    <message>
        <source>U: 9999.999</source>
        <translation>U: 9999.999</translation>
    </message>
    <message>
        <source>V: 9999.999</source>
        <translation>V: 9999.999</translation>
    </message>
    <message>
        <source>Process View</source>
        <translation>加工视图</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>三维视图</translation>
    </message>
    <message>
        <source>Contour View</source>
        <translation>轮廓视图</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>俯视图</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>仰视图</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>前视图</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>后视图</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>左视图</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>右视图</translation>
    </message>
    <message>
        <source>SouthWest View</source>
        <translation>西南视图</translation>
    </message>
    <message>
        <source>NorthEast View</source>
        <translation>东北视图</translation>
    </message>
    <message>
        <source>SouthEast View</source>
        <translation>东南视图</translation>
    </message>
    <message>
        <source>NorthWest View</source>
        <translation>西北视图</translation>
    </message>
</context>
<context>
    <name>WorkPartTimeEstimater</name>
    <message>
        <source>%1: Estimate Time: %2 s</source>
        <translation>%1：预计用时：%2 s</translation>
    </message>
    <message>
        <source>Time Estimate Error: %1</source>
        <translation>用时估算错误：%1</translation>
    </message>
    <message>
        <source>Time Estimate Error: UnKnow error</source>
        <translation>用时估算错误：未知错误</translation>
    </message>
</context>
<context>
    <name>WorkPlanner</name>
    <message>
        <source>curWorkPartID: %1</source>
        <translation>当前零件ID：%1</translation>
    </message>
    <message>
        <source>Plan use time: %1 ms</source>
        <translation>规划用时：%1 ms</translation>
    </message>
    <message>
        <source>Unknow error.</source>
        <translation>未知错误。</translation>
    </message>
</context>
</TS>
